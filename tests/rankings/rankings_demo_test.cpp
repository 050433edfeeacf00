/*
 * Runs the rankings tab against the shared demo server through CurlWebSource, so real pages are
 * fetched and parsed. expect_a_whole_week checks that all three rankings, the picture and the
 * paired past-week lists are complete. The tests load the current week, step back through past
 * weeks, follow the kept 2013 page and its refused weeks, and open the chart window, which must
 * show the chart and caption the tab loaded last.
 */
#include <gtest/gtest.h>

#include <set>

#include "net/curl_web_source.h"
#include "ranking_fixture.h"
#include "rankings/picture_bytes.h"
#include "rankings/rank_chart_window.h"
#include "shared_demo.h"
#include "text/codepage.h"

namespace quvolo::testing {
namespace {

struct DemoRankings {
    CurlWebSource web;
    RankingRig rig{web, shared_demo().base_url()};
};

void expect_a_whole_week(const RankingRig& rig) {
    std::set<std::string> games;
    for (const auto& row : rig.texts(rig.c.超级列表框_总交易额排行榜)) {
        EXPECT_FALSE(row[0].empty());
        games.insert(row[0]);
    }
    // Ten different game names, so that no row repeats another.
    EXPECT_EQ(games.size(), 10u);
    for (const auto& row : rig.texts(rig.c.超级列表框_游戏币交易排行榜))
        EXPECT_EQ(row[1].rfind("1元=", 0), 0u) << row[1];
    for (const auto& row : rig.texts(rig.c.超级列表框_装备交易排行榜)) {
        EXPECT_FALSE(row[0].empty());
        EXPECT_FALSE(row[1].empty());
        // The item price must be digits only; the cutting removes any spaces inside it.
        EXPECT_EQ(row[1].find_first_not_of("0123456789"), std::string::npos) << row[1];
        EXPECT_FALSE(row[2].empty());
    }
    EXPECT_TRUE(looks_like_picture(rig.c.图片框_变化图缩.image()));
    EXPECT_EQ(rig.c.列表框_历史排行_显.count(), rig.c.列表框_历史排行_隐.count());
}

TEST(RankingsOnTheDemo, TheCurrentWeekFillsTheTab) {
    DemoRankings demo;
    RankingRig& rig = demo.rig;
    rig.click_current_week();
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (2025.05.05-05.11)");
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_变化图标.caption()), "2025.03.31-05.11 ");
    EXPECT_EQ(rig.handlers.chart_address().get(),
              shared_demo().base_url() + "/ntgame/Tovana/images/rank_20250511.png");
    expect_a_whole_week(rig);
    EXPECT_GE(rig.c.列表框_历史排行_显.count(), 12);
    EXPECT_EQ(gbk_to_utf8(rig.c.列表框_历史排行_显.item(0)), "2025.04.28-05.04");
}

TEST(RankingsOnTheDemo, StepsBackThroughPastWeeks) {
    DemoRankings demo;
    RankingRig& rig = demo.rig;
    rig.click_current_week();
    const std::string first_game = rig.c.超级列表框_总交易额排行榜.cell(0, 1);
    // Index 0 of each newly shown list is the next older week, as the assertion on the list's
    // first item checks before every step.
    for (const char* week : {"2025.04.28-05.04", "2025.04.21-04.27", "2025.04.14-04.20"}) {
        SCOPED_TRACE(week);
        ASSERT_EQ(gbk_to_utf8(rig.c.列表框_历史排行_显.item(0)), week);
        rig.choose_past_week(0);
        EXPECT_EQ(gbk_to_utf8(rig.c.标签_历史排行.caption()), week);
        EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (" + std::string(week) + ")");
        expect_a_whole_week(rig);
    }
    // The chart of the last week read, 2025.04.14-04.20, replaces the current week's chart.
    EXPECT_EQ(rig.handlers.chart_address().get(),
              shared_demo().base_url() + "/ntgame/Tovana/images/rank_20250420.png");
    EXPECT_TRUE(rig.desktop.boxes().empty());
}

TEST(RankingsOnTheDemo, TheKeptWeekOf2013IsReadAndTheWeeksItListsAreRefused) {
    DemoRankings demo;
    RankingRig& rig = demo.rig;
    rig.click_current_week();
    const std::vector<std::string> addresses = rig.c.列表框_历史排行_隐.items();
    const auto kept = std::find(addresses.begin(), addresses.end(),
                                shared_demo().base_url() + "/ntgame/Tovana/2013rich/1230-0105.htm");
    ASSERT_NE(kept, addresses.end());
    // The index of the kept address in the hidden list is the same index in the shown list,
    // because the two lists stay paired.
    rig.choose_past_week(static_cast<int>(kept - addresses.begin()));
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (2013.12.30-01.05)");
    expect_a_whole_week(rig);
    EXPECT_TRUE(rig.desktop.boxes().empty());

    ASSERT_GT(rig.c.列表框_历史排行_显.count(), 0);
    // The 2013 page's own past weeks are refused, and the week already shown keeps its caption.
    rig.choose_past_week(0);
    ASSERT_EQ(rig.desktop.boxes().size(), 1u);
    EXPECT_EQ(gbk_to_utf8(rig.desktop.boxes()[0].text), "抱歉，2013年数据无法查询！");
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (2013.12.30-01.05)");
}

// The chart window shows what the tab showed last when it opened.
TEST(RankingsOnTheDemo, TheChartWindowShowsTheChartOfTheWeekReadLast) {
    DemoRankings demo;
    RankingRig& rig = demo.rig;
    // Each window gets handlers that share the tab's chart caption label and chart address, and
    // waiting for the tasks lets the window finish its load.
    const auto open_chart_window = [&](RankChartControls& window) {
        RankChartHandlers handlers(window, rig.c.标签_变化图标, rig.handlers.chart_address(),
                                   demo.web, rig.tasks);
        handlers.window_created();
        rig.tasks.wait_all();
    };
    RankChartControls before_any_load;
    open_chart_window(before_any_load);
    EXPECT_EQ(before_any_load.标签2.caption(), "");
    EXPECT_EQ(before_any_load.图片框_大图.image(), "");

    rig.click_current_week();
    const std::string current_chart = rig.c.图片框_变化图缩.image();
    // Index 3 is read from the current week's list, so its chart must differ from the current
    // chart.
    rig.choose_past_week(3);
    RankChartControls after_past_week;
    open_chart_window(after_past_week);
    EXPECT_EQ(after_past_week.标签2.caption(), rig.c.标签_变化图标.caption());
    EXPECT_EQ(gbk_to_utf8(after_past_week.标签2.caption()), "2025.03.03-04.13 ");
    EXPECT_EQ(after_past_week.图片框_大图.image(), rig.c.图片框_变化图缩.image());
    EXPECT_NE(after_past_week.图片框_大图.image(), current_chart);
    EXPECT_EQ(gbk_to_utf8(after_past_week.标签1.caption()),
              "通过图表，我们可以很清楚看到各大热门网游名次变化的曲线!");
}

}  // namespace
}  // namespace quvolo::testing
