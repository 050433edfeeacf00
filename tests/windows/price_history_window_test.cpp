/*
 * Runs the price-history window's handlers against a fixed history, a fixed clock, a scripted
 * desktop and test task threads. It checks what ends up in the table, the window-figures caption,
 * the chart, the status label, the title and an exported sheet. PriceHistoryRig joins these parts;
 * open_on queues an answer, calls window_created and waits for every task, so each read has ended
 * before a test looks at the controls. The days combo box, a change of target and the export
 * button each go back into the handlers the same way. Captions are compared as UTF-8 after
 * gbk_to_utf8, while list cells are compared as they are stored.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "batch_fixtures.h"
#include "fixed_history.h"
#include "history/day_number.h"
#include "temporary_path.h"
#include "test_services.h"
#include "text/codepage.h"
#include "ui/scripted_desktop.h"
#include "windows/price_history_handlers.h"
#include "windows/price_history_rows.h"
#include "xls_reader.h"

namespace quvolo {
namespace {

using testing::FixedClock;
using testing::FixedHistory;

// The moment handed to FixedClock; kToday is the same date as a day number, so every read is
// expected to name this day as today.
const DateTime kNow{2026, 12, 13, 9, 30, 0};
const history::DayNumber kToday = history::day_number(2026, 12, 13);

// Builds one day's figures from only a minimum and a median: p10 is min + 0.01, p90 is median +
// 0.1 and max is median + 0.2. So day(kToday, 1, 80, 0.4, 0.4) gives 0.41, 0.5 and 0.6, the last
// three cells of the first table row.
history::DayFigures day(history::DayNumber at, std::int64_t deals, double sum, double min,
                        double median) {
    return {.day = at,
            .deals = deals,
            .sum = sum,
            .min = min,
            .p10 = min + 0.01,
            .median = median,
            .p90 = median + 0.1,
            .max = median + 0.2};
}

// Two days with deals, the older one first, as the history hands them.
history::HistoryFigures two_days(int days) {
    // Three deals yesterday and one today; the window totals are set by hand to match. The sum is
    // 1234.5 + 80 = 1314.5 over 4 deals, and deals_per_day is 4 / days, so 30 days gives 0.1333,
    // shown as 0.1.
    history::HistoryFigures figures;
    figures.days = {day(kToday - 1, 3, 1234.5, 0.25, 0.3125), day(kToday, 1, 80, 0.4, 0.4)};
    figures.window = {.days = days,
                      .deals = 4,
                      .deals_per_day = 4.0 / days,
                      .sum = 1314.5,
                      .min = 0.25,
                      .p10 = 0.26,
                      .median = 0.33333,
                      .p90 = 0.45,
                      .max = 0.6};
    return figures;
}

// Handlers are built from references to the other members and declared last, so every control, the
// target, the history, the clock, the desktop and the task threads exist before the handlers and
// outlive them. With history_on false the handlers get a null history, and that case expects no
// read.
struct PriceHistoryRig {
    explicit PriceHistoryRig(bool history_on = true)
        : handlers(c, target, {history_on ? &history : nullptr, tasks, clock, desktop, "sheet"}) {
        // The server is "-1" and no server name is given, so the title shows that level as 全部.
        target.set({.game = "g1",
                    .area = "a1",
                    .server = "-1",
                    .type = "t1",
                    .game_name = "游戏",
                    .area_name = "一区",
                    .type_name = "游戏币"});
    }

    // The window opened on a history that holds these figures, its first read ended.
    void open_on(const history::HistoryFigures& figures) {
        // The answer is queued before window_created because the first read starts from that call.
        history.answer(figures);
        handlers.window_created();
        tasks.wait_all();
    }

    std::string status() const { return gbk_to_utf8(c.标签_状态.caption()); }
    std::vector<std::string> row(int index) const {
        std::vector<std::string> cells;
        // Reads every column of one row in order, so a whole row can be compared at once.
        for (int column = 0; column < c.超级列表框_价格走势.column_count(); ++column) {
            cells.push_back(c.超级列表框_价格走势.cell(index, column));
        }
        return cells;
    }

    PriceHistoryControls c;
    PriceHistoryTarget target;
    FixedHistory history;
    FixedClock clock{kNow};
    ui::ScriptedDesktop desktop;
    testing::ThreadTasks tasks;
    PriceHistoryHandlers handlers;
};

TEST(PriceHistoryWindow, OpensOnThirtyDaysOfTheTargetAndFillsTableFiguresAndChart) {
    PriceHistoryRig rig;
    rig.open_on(two_days(30));

    ASSERT_EQ(rig.history.reads().size(), 1u);
    const FixedHistory::Read read = rig.history.reads()[0];
    EXPECT_EQ(read.target.game, "g1");
    EXPECT_EQ(read.target.type, "t1");
    EXPECT_EQ(read.days, 30);
    EXPECT_EQ(read.today, kToday);
    // The days combo box starts on the 30-day choice.
    EXPECT_EQ(gbk_to_utf8(rig.c.组合框_天数.item(rig.c.组合框_天数.selected())), "近30日");

    ASSERT_EQ(rig.c.超级列表框_价格走势.row_count(), 2);
    // The table lists the newest day first, although the figures arrive oldest first.
    EXPECT_EQ(rig.row(0), (std::vector<std::string>{"2026-12-13", "1", "80", "0.4", "0.41", "0.4",
                                                    "0.5", "0.6"}));
    EXPECT_EQ(rig.row(1), (std::vector<std::string>{"2026-12-12", "3", "1234.5", "0.25", "0.26",
                                                    "0.3125", "0.4125", "0.5125"}));
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_区间统计.caption()),
              "近30日：成交 4 笔，日均 0.1 笔，成交总额 1314.5；单价 中位数 0.33333，10% 0.26，"
              "90% 0.45，最低 0.25，最高 0.6");
    const PriceHistoryChartData chart = rig.c.图表_价格走势.data();
    // A 30-day window that ends today counts today as one of its days, so it starts 29 days back.
    EXPECT_EQ(chart.first_day, kToday - 29);
    EXPECT_EQ(chart.last_day, kToday);
    EXPECT_EQ(chart.figures.days.size(), 2u);
    EXPECT_EQ(rig.status(), "读取完毕");
    EXPECT_EQ(gbk_to_utf8(rig.handlers.window_title()), "价格走势 - 游戏>>一区>>全部>>游戏币");
}

TEST(PriceHistoryWindow, EachChoiceOfDaysReadsItsOwnWindow) {
    PriceHistoryRig rig;
    rig.open_on(two_days(30));
    // Choice 0 is 7 days and choice 2 is 90. Each answer is queued before its choice, so the read
    // it starts returns figures for that window, and the chart starts days - 1 days before today
    // (6 days back for 7).
    for (const auto& [choice, days] : {std::pair{0, 7}, std::pair{2, 90}}) {
        rig.history.answer(two_days(days));
        rig.c.组合框_天数.select(choice);
        rig.handlers.days_chosen();
        rig.tasks.wait_all();
        EXPECT_EQ(rig.history.reads().back().days, days);
        EXPECT_EQ(rig.c.图表_价格走势.data().first_day, kToday - days + 1);
    }
}

TEST(PriceHistoryWindow, ANewerChoiceSupersedesAReadStillUnderWay) {
    PriceHistoryRig rig;
    // The first read, the 30-day one from window_created, is held until release. Waiting for one
    // read makes sure it is under way before the newer choice is made.
    rig.history.hold_first(1);
    rig.history.answer(two_days(30));
    rig.handlers.window_created();
    rig.history.wait_for_reads(1);

    history::HistoryFigures week;
    week.window.days = 7;
    week.days = {day(kToday - 3, 9, 90, 1, 1)};
    // The newer 7-day read answers with one day three days back, which is 2026-12-10.
    rig.history.answer(week);
    rig.c.组合框_天数.select(0);
    rig.handlers.days_chosen();
    // The newer read ends first; the older one, answered after it, must not write.
    ASSERT_TRUE(testing::eventually([&] { return rig.c.超级列表框_价格走势.row_count() == 1; }));
    // Only now does the 30-day read return; the checks below must still see the 7-day table and a
    // chart that starts 6 days back.
    rig.history.release();
    rig.tasks.wait_all();

    ASSERT_EQ(rig.c.超级列表框_价格走势.row_count(), 1);
    EXPECT_EQ(rig.row(0)[0], "2026-12-10");
    EXPECT_EQ(rig.c.图表_价格走势.data().first_day, kToday - 6);
}

TEST(PriceHistoryWindow, NoHistoryNoDealsOrAFailedReadLeaveEmptyViewsAndSayWhy) {
    // Each case pairs a history switch, an answer (nullopt plus an error text for a failed read)
    // and the status that must explain the empty views.
    const struct {
        const char* what;
        bool history_on;
        std::optional<history::HistoryFigures> answer;
        const char* error;
        const char* status;
    } cases[] = {
        {"off", false, two_days(30), "",
         "价格历史已关闭（config.ini [history] enabled=0），没有可显示的记录"},
        {"failed", true, std::nullopt, "database disk image is malformed",
         "价格历史读取失败：database disk image is malformed"},
        {"no deals", true, history::HistoryFigures{.days = {}, .window = {.days = 30}}, "",
         "近30日没有成交记录：先查询这个目标的成交信息，价格历史会记下每一笔"},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case, so reads() counts only the reads of this case.
        PriceHistoryRig rig(c.history_on);
        // What an earlier read showed goes.
        rig.c.超级列表框_价格走势.replace_rows({ui::ReportRow{"old"}});
        rig.c.标签_区间统计.set_caption("old");
        rig.history.answer(c.answer, c.error);
        rig.handlers.window_created();
        rig.tasks.wait_all();
        EXPECT_EQ(rig.status(), c.status) << c.what;
        EXPECT_EQ(rig.c.超级列表框_价格走势.row_count(), 0) << c.what;
        EXPECT_TRUE(rig.c.图表_价格走势.data().figures.days.empty()) << c.what;
        // The window-figures caption is replaced even when there is nothing to show.
        EXPECT_NE(rig.c.标签_区间统计.caption(), "old") << c.what;
        EXPECT_EQ(rig.history.reads().size(), c.history_on ? 1u : 0u) << c.what;
    }
}

TEST(PriceHistoryWindow, ANewTargetFromAMenuIsReadAndNamed) {
    PriceHistoryRig rig;
    rig.open_on(two_days(30));
    // Only the game is set, so the area, server and type levels fall back to 全部 in the title.
    rig.target.set({.game = "g2", .game_name = "另一个游戏"});
    rig.handlers.target_changed();
    rig.tasks.wait_all();
    EXPECT_EQ(rig.history.reads().back().target.game, "g2");
    EXPECT_EQ(gbk_to_utf8(rig.handlers.window_title()), "价格走势 - 另一个游戏>>全部>>全部>>全部");
}

TEST(PriceHistoryWindow, ExportWritesTheTableAsShown) {
    PriceHistoryRig rig;
    rig.open_on(two_days(30));
    const std::filesystem::path path = testing::temporary_path("price_history.xls");
    // The scripted desktop answers the next save dialog with this path, so export_clicked writes
    // there without asking.
    rig.desktop.answer_next_save(path.string());
    rig.handlers.export_clicked();

    ASSERT_EQ(rig.desktop.save_dialogs().size(), 1u);
    // The suggested file name joins the title's names with hyphens.
    EXPECT_TRUE(gbk_to_utf8(rig.desktop.save_dialogs()[0].preset_name)
                    .starts_with("价格走势-游戏-一区-全部-游戏币-LumoraQuvolo"));
    const testing::XlsContents xls = testing::read_xls(path.string());
    // The file is removed before the asserts, so a failed check leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(xls.exit_status, 0) << xls.unparsed;
    // A header row plus the two table rows in the table's newest-first order, so rows[2] is the
    // older day.
    ASSERT_EQ(xls.rows.size(), 3u);
    EXPECT_EQ(xls.rows[0], (std::vector<std::string>{"日期", "成交笔数", "成交总额", "最低单价",
                                                     "10%", "中位数", "90%", "最高单价"}));
    EXPECT_EQ(xls.rows[2][0], "2026-12-12");
    EXPECT_EQ(xls.rows[2][5], "0.3125");
}

TEST(PriceHistoryRows, TheHoveredDayNamesItsFiguresAndADayWithoutUnitPricesOnlyItsTrade) {
    // A sum of 1234.567 shows as 1234.57 in the hovered-day text.
    EXPECT_EQ(gbk_to_utf8(day_figures_text(day(kToday, 3, 1234.567, 0.25, 0.3125))),
              "2026-12-13\n成交 3 笔，成交总额 1234.57\n单价 最低 0.25，10% 0.26，中位数 "
              "0.3125，90% 0.4125，最高 0.5125");
    // The minimum and the other unit-price fields are left at their defaults here, so the text
    // keeps only the date and the trade line.
    EXPECT_EQ(gbk_to_utf8(day_figures_text({.day = kToday, .deals = 2, .sum = 10})),
              "2026-12-13\n成交 2 笔，成交总额 10");
}

}  // namespace
}  // namespace quvolo
