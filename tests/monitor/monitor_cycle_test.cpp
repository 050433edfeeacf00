/*
 * Tests the monitor's price-limit checks, its interval choices and its start, tick, alarm and stop
 * cycle against a MonitorRig with canned web pages. MonitorView gathers the captions, status parts
 * and timer period into one comparable value, so each state of the cycle is checked in a single
 * assertion. Later tests cover overlapping ticks, the alarm highlight moving with its row when
 * sorted or deleted, and the clearing of that highlight on the next button click.
 */
#include <gtest/gtest.h>

#include "monitor/cell_highlight.h"
#include "monitor/offer_page.h"
#include "monitor/price_limits.h"
#include "monitor_rig.h"
#include "text/codepage.h"
#include "ui/memory_captions.h"

namespace quvolo {
namespace {

using testing::FixtureOffer;
using testing::kServerAddress;
using testing::MonitorRig;
using testing::offer_page;

// 0.3 and 0.2 are inside a unit limit of 0.4; the upper of them, on row 1, alarms.
std::string page_with_two_inside() {
    return offer_page({{.unit_price = "0.5元/金", .price = "2,000.00", .title = "贵"},
                       {.unit_price = "0.3元/金", .price = "1,250.00", .title = "便宜"},
                       {.unit_price = "0.2元/金", .price = "1,100.00", .title = "更便宜"}});
}

// A single offer at 0.5 that no limit used here lets through.
std::string page_with_none_inside() {
    return offer_page({{.unit_price = "0.5元/金", .price = "2,000.00"}});
}

void set_unit_limit(MonitorRig& rig, const char* below) {
    rig.tab.编辑框_单价小于.set_text(below);
}

struct MonitorView {
    // status0 and status1 are the two parts of the status bar. period is the monitor timer's
    // period, where 0 means it is stopped.
    std::string state, button, label, status0, status1;
    int period;
    bool operator==(const MonitorView&) const = default;
};

// Printing lets gtest show both views whenever an equality check fails.
std::ostream& operator<<(std::ostream& out, const MonitorView& v) {
    return out << v.state << " | " << v.button << " | " << v.label << " | " << v.status0 << " | "
               << v.status1 << " | " << v.period;
}

MonitorView view(const MonitorRig& rig) {
    return {rig.caption(rig.tab.透明标签1),
            rig.caption(rig.tab.超级按钮_监控),
            rig.caption(rig.tab.标签_监控),
            gbk_to_utf8(rig.controls.状态条1.part(0)),
            gbk_to_utf8(rig.controls.状态条1.part(1)),
            rig.tab.监控刷新时间.period()};
}

// Passing values show that the tolerance lies between 5e-8 and 2e-7: 0.4-5e-8 fails against 0.4,
// while 0.4-2e-7 passes. The price bounds are strict too, so 10000 is not below 10000 and 0 is not
// above 0.
TEST(PriceLimits, EveryBoundIsStrictByMoreThanTheTolerance) {
    const struct {
        double unit, price;
        const char *unit_below, *unit_above, *price_below, *price_above;
        bool inside;
    } cases[] = {
        {0.3, 100, "0.4", "0", "10000", "0", true},
        {0.3, 100, "", "0", "10000", "0", false},  // the initial empty unit limit reads as 0
        {0.4 - 5e-8, 100, "0.4", "0", "10000", "0", false},
        {0.4 - 2e-7, 100, "0.4", "0", "10000", "0", true},
        {0.1 + 5e-8, 100, "0.4", "0.1", "10000", "0", false},
        {0.1 + 2e-7, 100, "0.4", "0.1", "10000", "0", true},
        {0.3, 10000, "0.4", "0", "10000", "0", false},
        {0.3, 9999.99, "0.4", "0", "10000", "0", true},
        {0.3, 0, "0.4", "0", "10000", "0", false},
        {0.3, 0.5, "0.4元", "abc", "1e5", "0", true},  // leading numbers: 0.4, 0 and 1
        {0.3, 100, "０.４", "0", "10000", "0", true},  // full-width digits
    };
    for (const auto& c : cases) {
        // Only the unit-below text is converted to GBK, since it is the only one that may hold
        // non-ASCII, full-width digits.
        ui::MemoryEditBox unit_below(utf8_to_gbk(c.unit_below)), unit_above(c.unit_above),
            price_below(c.price_below), price_above(c.price_above), below_median;
        EXPECT_EQ(
            inside_price_limits(c.unit, c.price,
                                {unit_below, unit_above, price_below, price_above, below_median}),
            c.inside)
            << c.unit << " " << c.price << " " << c.unit_below;
    }
}

TEST(PriceLimits, IntervalOfEachItemAndNoneForOtherTexts) {
    const struct {
        const char* item;
        int period;
    } cases[] = {
        {"间隔 5 秒监控", 5000},     {"间隔 10 秒监控", 10000}, {"间隔 15 秒监控", 15000},
        {"间隔 20 秒监控", 20000},   {"间隔 30 秒监控", 30000}, {"间隔 300 秒监控", 300000},
        {"间隔 600 秒监控", 600000}, {"间隔 7 秒监控", 0},      {"", 0},
        {"间隔5秒监控", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(monitor_interval_ms(utf8_to_gbk(c.item)), c.period) << c.item;
    }
    MainWindowControls controls;
    // Every item the combo box actually offers must map to a positive interval.
    for (int item = 0; item < controls.monitor.组合框_监控时间.count(); ++item) {
        EXPECT_GT(monitor_interval_ms(controls.monitor.组合框_监控时间.item(item)), 0);
    }
}

TEST(MonitorCycle, AnOfferInsideAtTheStartAlarmsInTheClickAndTheMonitorEndsStopped) {
    MonitorRig rig;
    rig.web.answer(kServerAddress, page_with_two_inside());
    set_unit_limit(rig, "0.4");
    // 1250 and 1100 both pass this limit, so the unit limit decides. The first offer inside, at
    // 0.3 on row 1, alarms and stops the monitor.
    rig.tab.编辑框_价格大于.set_text("1000");  // 1,250.00 is tested as 1250
    rig.click_monitor();

    EXPECT_EQ(view(rig), (MonitorView{"停止监控", "开始监控", "已停止监控信息...", "停止监控信息！",
                                      "停止监控信息！", 0}));
    EXPECT_EQ(rig.box_texts(), std::vector<std::string>{"注意: 发现新目标订单，单价为： 0.3元/金"});
    EXPECT_EQ(rig.sound.plays(), 1);
    EXPECT_EQ(rig.sound.stops(), 1);
    EXPECT_EQ(rig.desktop.notifications().size(), 1u);
    EXPECT_NE(gbk_to_utf8(rig.desktop.notifications()[0]).find("一服"), std::string::npos);
    EXPECT_EQ(rig.highlighted(), (std::vector<std::pair<int, int>>{{1, kOfferUnitPriceColumn}}));
    EXPECT_EQ(rig.tab.成交信息1.cell_style(1, kOfferUnitPriceColumn),
              (ui::CellStyle{kAlarmTextColour, kAlarmBackgroundColour}));
    EXPECT_EQ(rig.tab.成交信息1.cell_style(0, 2), (ui::CellStyle{kPlainTextColour, std::nullopt}));
    EXPECT_EQ(rig.caption(rig.tab.查询目标1), "游戏>>一区>>一服>>游戏币");
    // The lowest unit price shown is 0.2 even though the alarm was raised for 0.3.
    EXPECT_EQ(rig.caption(rig.tab.标签_最低单价1), "0.2");
    const AlarmRecord alarm = rig.handlers.last_alarm();
    EXPECT_TRUE(alarm.alarmed);
    EXPECT_EQ(alarm.row, 1);
    // An alarm during the click stops the monitor, so no further page is requested.
    EXPECT_EQ(rig.web.requests(), std::vector<std::string>{kServerAddress});
}

TEST(MonitorCycle, WithoutAnOfferInsideTheMonitorRunsAtTheChosenInterval) {
    MonitorRig rig;
    rig.web.answer(kServerAddress, page_with_two_inside());
    // The interval test above maps this item to 600000 ms.
    rig.tab.组合框_监控时间.select(6);
    rig.click_monitor();  // the unit limit is still empty: nothing can pass
    EXPECT_EQ(view(rig), (MonitorView{"开始监控", "停止监控", "正在监控信息中...", "正在监控信息！",
                                      "正在监控信息！", 600000}));
    EXPECT_EQ(rig.tab.成交信息1.row_count(), 3);
    EXPECT_TRUE(rig.desktop.boxes().empty());

    rig.tick();
    EXPECT_EQ(view(rig).period, 600000);
    // This hidden column holds the unit prices parsed by the last read.
    EXPECT_EQ(rig.tab.单价_隐2.column_cells(0), (std::vector<std::string>{"0.5", "0.3", "0.2"}));
    EXPECT_EQ(rig.web.requests().size(), 2u);
}

TEST(MonitorCycle, ATickThatFindsAnOfferInsideRunsTheCheckAndAlarms) {
    MonitorRig rig;
    // In this mode only the box is shown, so no sound is played.
    rig.tab.组合框_报警模式.select(0);  // "弹窗报警": the box alone
    set_unit_limit(rig, "0.4");
    rig.web.answer(kServerAddress, page_with_none_inside());
    rig.click_monitor();
    rig.tick();
    EXPECT_EQ(view(rig).state, "开始监控");

    rig.web.answer(kServerAddress, page_with_two_inside());
    rig.tick();
    EXPECT_EQ(view(rig), (MonitorView{"停止监控", "开始监控", "发现新订单单价： 0.3元/金",
                                      "正在监控信息！", "发现新订单！", 0}));
    EXPECT_EQ(rig.box_texts(), std::vector<std::string>{"注意: 发现新目标订单，单价为： 0.3元/金"});
    EXPECT_EQ(rig.sound.plays(), 0);
    EXPECT_EQ(rig.highlighted(), (std::vector<std::pair<int, int>>{{1, kOfferUnitPriceColumn}}));
    // start, two ticks, and the check of the second
    EXPECT_EQ(rig.web.requests().size(), 4u);

    rig.tick();  // a late timer event of the stopped monitor reads nothing
    EXPECT_EQ(rig.web.requests().size(), 4u);
}

TEST(MonitorCycle, StopWorksWhateverIsChosenNow) {
    MonitorRig rig;
    rig.web.answer(kServerAddress, page_with_none_inside());
    rig.click_monitor();
    // Another game chosen meanwhile: the chain below it is empty.
    rig.tab.商品类型_类型_显1.clear();
    rig.tab.游戏伺服_服务器_隐1.clear();
    rig.click_monitor();
    EXPECT_EQ(view(rig), (MonitorView{"停止监控", "开始监控", "已停止监控信息...", "停止监控信息！",
                                      "停止监控信息！", 0}));
    EXPECT_TRUE(rig.desktop.boxes().empty());
    rig.tick();
    // The single request is the start's; a tick after the stop reads nothing.
    EXPECT_EQ(rig.web.requests().size(), 1u);
}

TEST(MonitorCycle, MissingChoicesAreRefusedInOrder) {
    const struct {
        // A pointer to member lets each case unselect a different list of the same rig.
        ui::MemoryListBox MonitorTabControls::*unchosen;
        const char* missing;
    } cases[] = {{&MonitorTabControls::游戏列表_游戏名_显1, "游戏名"},
                 {&MonitorTabControls::商品类型_类型_显1, "商品类型"},
                 {&MonitorTabControls::游戏分区_大区_显1, "游戏大区"},
                 {&MonitorTabControls::游戏伺服_服务器_显1, "游戏服务器"}};
    for (const auto& c : cases) {
        MonitorRig rig;
        (rig.tab.*c.unchosen).select(-1);
        rig.click_monitor();
        rig.click_query();
        // Each button names the first missing choice in its own warning, and neither makes a
        // request.
        EXPECT_EQ(rig.box_texts(), (std::vector<std::string>{
                                       std::string("警告: 请选择您要监控的") + c.missing + "！",
                                       std::string("警告: 请选择您要查询的") + c.missing + "！"}));
        EXPECT_EQ(view(rig).button, "开始监控");
        EXPECT_TRUE(rig.web.requests().empty());
    }
}

TEST(MonitorCycle, OverlappingTicksKeepTheirOwnPairs) {
    MonitorRig rig;
    rig.web.answer(kServerAddress, page_with_none_inside());
    rig.click_monitor();
    // Passing true holds the reply until it is released, so the two ticks overlap.
    const int older = rig.web.queue(kServerAddress,
                                    offer_page({{.unit_price = "1.1元/金", .price = "11"},
                                                {.unit_price = "1.2元/金", .price = "12"}}),
                                    true);
    const int newer = rig.web.queue(kServerAddress,
                                    offer_page({{.unit_price = "2.1元/金", .price = "21"}}), true);
    rig.handlers.timer_fired();
    // The start made the first request, so the two ticks bring the count to 2 and then 3.
    rig.web.wait_for_requests(kServerAddress, 2);
    rig.handlers.timer_fired();
    rig.web.wait_for_requests(kServerAddress, 3);
    // The newer reply is released before the older one, yet the columns keep the newer tick's unit
    // prices and totals as one set.
    rig.web.release(newer);
    rig.web.release(older);
    rig.tasks.wait_all();
    // The newer tick's pairs, whole and side by side; the older tick came back later.
    EXPECT_EQ(rig.tab.单价_隐2.column_cells(0), std::vector<std::string>{"2.1"});
    EXPECT_EQ(rig.tab.总合_隐2.column_cells(0), std::vector<std::string>{"21"});
}

TEST(MonitorCycle, TheMarkFollowsItsOfferAndGoesWithItsRow) {
    MonitorRig rig;
    rig.web.answer(kServerAddress, page_with_two_inside());
    set_unit_limit(rig, "0.4");
    rig.tab.组合框_报警模式.select(0);
    rig.click_monitor();
    ASSERT_EQ(rig.highlighted(), (std::vector<std::pair<int, int>>{{1, kOfferUnitPriceColumn}}));

    // After the sort the marked offer "便宜" is on row 0, and the highlight moves with it.
    rig.handlers.header_clicked(kOfferTitleColumn);  // ascending by title: 便宜, 更便宜, 贵
    EXPECT_EQ(rig.highlighted(), (std::vector<std::pair<int, int>>{{0, kOfferUnitPriceColumn}}));
    const int marked = rig.highlighted().at(0).first;
    EXPECT_EQ(gbk_to_utf8(rig.tab.成交信息1.cell(marked, kOfferTitleColumn)), "便宜");

    // Deleting the marked row removes the highlight instead of passing it to the row that moves
    // up.
    rig.tab.成交信息1.delete_row(marked);
    EXPECT_TRUE(rig.highlighted().empty());
}

TEST(MonitorCycle, TheNextClickOfEitherButtonRemovesTheMark) {
    for (const bool query : {true, false}) {
        MonitorRig rig;
        rig.web.answer(kServerAddress, page_with_two_inside());
        set_unit_limit(rig, "0.4");
        rig.tab.组合框_报警模式.select(0);
        rig.click_monitor();
        ASSERT_FALSE(rig.highlighted().empty());
        // With the unit limit emptied, the second click finds nothing inside and so cannot add a
        // new mark.
        set_unit_limit(rig, "");
        if (query) {
            // The extra row shifts the table so that the style check below falls on a row that the
            // worker has not yet cleared.
            rig.tab.成交信息1.insert_row(0, "x");  // kept until the query's worker empties it
            rig.handlers.query_clicked();
            // The style is checked before the worker finishes, so the mark must already be gone
            // once the click returns.
            EXPECT_EQ(rig.tab.成交信息1.cell_style(1, 0), ui::CellStyle{});
            rig.tasks.wait_all();
        } else {
            rig.click_monitor();
        }
        EXPECT_TRUE(rig.highlighted().empty()) << query;
    }
}

}  // namespace
}  // namespace quvolo
