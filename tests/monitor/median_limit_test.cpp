/*
 * Tests the limit that compares offers against a percentage of the past week's median unit price
 * from the price history. Pure functions are checked first: inside_price_limits with a given
 * MedianLimit, read_median_limit against a FixedHistory that records each read, and
 * read_search_address_ids, which parses ids from a search address. MonitorRig then runs the
 * monitor end to end with canned pages and history answers. Finally, monitor_history_target builds
 * a Target from the rig's paired display and id lists.
 */
#include <gtest/gtest.h>

#include "monitor/median_limit.h"
#include "monitor/monitor_history_target.h"
#include "monitor/offer_page.h"
#include "monitor_rig.h"
#include "text/codepage.h"
#include "ui/memory_captions.h"

namespace quvolo {
namespace {

using testing::FixedHistory;
using testing::kServerAddress;
using testing::MonitorRig;
using testing::offer_page;

// An empty median yields a week with no deals and no days, the shape an empty history gives.
history::HistoryFigures week_with_median(std::optional<double> median) {
    history::HistoryFigures figures;
    figures.window.days = kMedianLimitDays;
    figures.window.median = median;
    if (median) {
        figures.window.deals = 3;
        figures.days.push_back({.day = 20000, .deals = 3, .sum = 30, .median = median});
    }
    return figures;
}

MedianLimit bound_of(double bound) {
    // The median is set to twice the bound, so the bound is 50 % of it. Only the bound takes part
    // in the comparison.
    return {.set = true, .median = bound * 2, .bound = bound, .reason = {}};
}

// Every case uses a price of 1200, so "10000" passes it and "1000" fails it.
TEST(MedianLimit, PassesOnlyBelowItsBoundAndStandsInForAnEmptyUnitLimit) {
    const MedianLimit unset{};
    const MedianLimit no_median{.set = true, .reason = "none"};
    const struct {
        const char* what;
        double unit;
        const char* unit_below;
        const char* price_below;
        MedianLimit median;
        bool inside;
    } cases[] = {
        {"unset: the four limits alone", 0.3, "0.4", "10000", unset, true},
        {"unset: an empty unit limit still lets nothing pass", 0.3, "", "10000", unset, false},
        {"set alone: below the bound", 0.3, "", "10000", bound_of(0.35), true},
        {"set alone: above the bound", 0.36, "", "10000", bound_of(0.35), false},
        {"set alone: within the tolerance of the bound", 0.35 - 5e-8, "", "10000", bound_of(0.35),
         false},
        {"set alone: blanks are an empty unit limit", 0.3, "  ", "10000", bound_of(0.35), true},
        {"both: the unit limit is the tighter", 0.33, "0.32", "10000", bound_of(0.35), false},
        {"both: below both", 0.31, "0.32", "10000", bound_of(0.35), true},
        {"both: the bound is the tighter", 0.45, "0.5", "10000", bound_of(0.4), false},
        {"set: the price limits still count", 0.3, "", "1000", bound_of(0.35), false},
        {"set without a median: nothing passes", 0.01, "0.4", "10000", no_median, false},
    };
    for (const auto& c : cases) {
        ui::MemoryEditBox unit_below(c.unit_below), unit_above("0"), price_below(c.price_below),
            price_above("0"), below_median;
        const PriceLimitFields limits{unit_below, unit_above, price_below, price_above,
                                      below_median};
        EXPECT_EQ(inside_price_limits(c.unit, 1200, limits, c.median), c.inside) << c.what;
    }
}

TEST(MedianLimit, ReadsTheWeekOfTheTargetOnlyWhenSetAndSaysWhyItHasNoBound) {
    const history::Target target{.game = "g", .area = "a1", .server = "s1", .type = "t1"};
    const struct {
        const char* what;
        const char* percent;
        bool history_on;
        bool target_chosen;
        std::optional<double> median;  // the week's median; empty: the read fails
        bool set;
        std::optional<double> bound;
        const char* reason;
        std::size_t reads;
    } cases[] = {
        {"empty", "", true, true, 0.5, false, std::nullopt, "", 0},
        {"blanks", "  ", true, true, 0.5, false, std::nullopt, "", 0},
        {"80 %", "80", true, true, 0.5, true, 0.4, "", 1},
        {"a non-number reads 0: nothing passes", "abc", true, true, 0.5, true, 0.0, "", 1},
        {"history off", "80", false, true, 0.5, true, std::nullopt, "价格历史已关闭", 0},
        {"no game chosen", "80", true, false, 0.5, true, std::nullopt, "没有选定游戏", 0},
        {"no deal in the week", "80", true, true, std::nullopt, true, std::nullopt,
         "近7日没有成交记录", 1},
    };
    for (const auto& c : cases) {
        FixedHistory history;
        history.answer(week_with_median(c.median));
        ui::MemoryEditBox empty, below_median(c.percent);
        const PriceLimitFields limits{empty, empty, empty, empty, below_median};
        // The history pointer and the target are passed as absent to model a history that is off
        // and a missing game choice. 20005 is the day passed as today.
        const MedianLimit read =
            read_median_limit(limits, c.history_on ? &history : nullptr,
                              c.target_chosen ? std::optional(target) : std::nullopt, 20005);
        EXPECT_EQ(read.set, c.set) << c.what;
        ASSERT_EQ(read.bound.has_value(), c.bound.has_value()) << c.what;
        if (c.bound) {
            EXPECT_DOUBLE_EQ(*read.bound, *c.bound) << c.what;
        }
        EXPECT_EQ(gbk_to_utf8(read.reason), c.reason) << c.what;
        ASSERT_EQ(history.reads().size(), c.reads) << c.what;
        if (c.reads > 0) {
            const FixedHistory::Read asked = history.reads()[0];
            EXPECT_EQ(asked.target.server, "s1");
            EXPECT_EQ(asked.days, 7);
            EXPECT_EQ(asked.today, 20005);
        }
    }
}

TEST(MedianLimit, AFailedReadNamesTheHistoryError) {
    FixedHistory history;
    history.answer(std::nullopt, "database is locked");
    ui::MemoryEditBox empty, below_median("80");
    const MedianLimit read = read_median_limit({empty, empty, empty, empty, below_median}, &history,
                                               history::Target{.game = "g"}, 0);
    EXPECT_TRUE(read.set);
    EXPECT_FALSE(read.bound);
    // The reason text is the fixed prefix followed by the history's own error message.
    EXPECT_EQ(gbk_to_utf8(read.reason), "价格历史读取失败：database is locked");
}

// 0.5, 0.3 and 0.2: with a week's median of 0.5, 80 % lets 0.3 (row 1) alarm first.
std::string three_offers() {
    return offer_page({{.unit_price = "0.5元/金", .price = "2,000.00"},
                       {.unit_price = "0.3元/金", .price = "1,250.00"},
                       {.unit_price = "0.2元/金", .price = "1,100.00"}});
}

TEST(MedianLimit, BelowEightyPercentOfTheWeeksMedianAloneAlarms) {
    MonitorRig rig;
    // No unit limit is set, so the median bound of 0.4 alone decides the alarm. Row 1 holds the
    // first offer below it, and 0.2 on row 2 does not alarm separately.
    rig.history_reads.answer(week_with_median(0.5));
    rig.web.answer(kServerAddress, three_offers());
    rig.tab.编辑框_低于中位数.set_text("80");
    rig.click_monitor();

    EXPECT_EQ(rig.box_texts(), std::vector<std::string>{"注意: 发现新目标订单，单价为： 0.3元/金"});
    EXPECT_EQ(rig.handlers.last_alarm().row, 1);
    const std::vector<FixedHistory::Read> reads = rig.history_reads.reads();
    ASSERT_EQ(reads.size(), 1u);
    // The target ids come from the rig's chosen lists, which are all "1" apart from the game "g".
    EXPECT_EQ(reads[0].target.game, "g");
    EXPECT_EQ(reads[0].target.type, "1");
    EXPECT_EQ(reads[0].target.area, "1");
    EXPECT_EQ(reads[0].target.server, "1");
    EXPECT_EQ(reads[0].days, 7);
}

TEST(MedianLimit, WithoutAWeeksMedianTheMonitorRunsOnWithoutAlarmAndSaysWhy) {
    const struct {
        std::optional<history::HistoryFigures> figures;
        const char* error;
        const char* label;
    } cases[] = {
        {std::nullopt, "database disk image is malformed",
         "近7日中位数不可用（价格历史读取失败：database disk image is malformed），"
         "按中位数的条件不报警"},
        {week_with_median(std::nullopt), "",
         "近7日中位数不可用（近7日没有成交记录），按中位数的条件不报警"},
    };
    for (const auto& c : cases) {
        MonitorRig rig;
        rig.history_reads.answer(c.figures, c.error);
        rig.web.answer(kServerAddress, three_offers());
        // This unit limit would alarm on its own. The limit that is set without a bound overrides
        // it, so no box appears.
        rig.tab.编辑框_单价小于.set_text("0.4");  // would alarm on its own
        rig.tab.编辑框_低于中位数.set_text("80");
        rig.click_monitor();
        EXPECT_TRUE(rig.desktop.boxes().empty());
        // The state caption stays at its idle text, and the monitor label carries the reason why
        // no median is available.
        EXPECT_EQ(rig.caption(rig.tab.透明标签1), "开始监控");
        EXPECT_EQ(rig.caption(rig.tab.标签_监控), c.label);

        rig.tick();  // each tick reads the history again
        EXPECT_TRUE(rig.desktop.boxes().empty());
        EXPECT_EQ(rig.history_reads.reads().size(), 2u);
    }
}

TEST(MonitorHistoryTarget, TheSearchAddressNamesTypeAreaAndServer) {
    const struct {
        const char* address;
        const char* type;
        const char* area;
        const char* server;
    } cases[] = {
        {"http://h/search/g1/t7-a12-s345-0-0-0-0.shtml", "7", "12", "345"},
        {"http://h/search/g1/t7-a12.shtml", "7", "12", "-1"},
        {"http://h/search/g1/t7-o2.shtml", "7", "-1", "-1"},
        {"http://h/search/g1/t7.shtml", "7", "-1", "-1"},
        {"http://h/search/g1.shtml", "-1", "-1", "-1"},
        {"http://h/g1/t7-a12.shtml", "-1", "-1", "-1"},
        {"", "-1", "-1", "-1"},
    };
    for (const auto& c : cases) {
        history::Target target;
        read_search_address_ids(c.address, target);
        EXPECT_EQ(target.type, c.type) << c.address;
        EXPECT_EQ(target.area, c.area) << c.address;
        EXPECT_EQ(target.server, c.server) << c.address;
    }
}

TEST(MonitorHistoryTarget, TheChosenServersPageGivesTheIdsAndTheListsTheNames) {
    MonitorRig rig;
    // Each pair couples a display list with its id list: the target takes its names from the first
    // and its ids from the second.
    const MonitorChoiceLists choices{{rig.tab.游戏列表_游戏名_显1, rig.tab.游戏列表_游戏名_编号1},
                                     {rig.tab.商品类型_类型_显1, rig.tab.商品类型_类型_隐1},
                                     {rig.tab.运营商_显, rig.tab.运营商_隐},
                                     {rig.tab.游戏分区_大区_显1, rig.tab.游戏分区_大区_隐1},
                                     {rig.tab.游戏伺服_服务器_显1, rig.tab.游戏伺服_服务器_隐1}};
    const auto target = monitor_history_target(choices);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->game, "g");
    EXPECT_EQ(target->game_name, "游戏");
    EXPECT_EQ((std::vector<std::string>{target->type, target->area, target->server}),
              (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ((std::vector<std::string>{target->type_name, target->area_name, target->server_name}),
              (std::vector<std::string>{"游戏币", "一区", "一服"}));

    // Without a chosen game, there is no target.
    rig.tab.游戏列表_游戏名_显1.select(-1);
    EXPECT_FALSE(monitor_history_target(choices));
}

}  // namespace
}  // namespace quvolo
