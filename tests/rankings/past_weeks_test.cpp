/*
 * Tests the choice of past weeks on the rankings tab over a FixtureWeb that serves four linked
 * weeks. Each choice reads the chosen week's page, and that page replaces the tab's past-week
 * lists, so later indexes refer to the new list. One case checks the single 2013 address that may
 * be read. Another case holds a read open so that a newer load overtakes it, and then checks that
 * only the newer load writes to the tab.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ranking_fixture.h"
#include "text/codepage.h"

namespace quvolo::testing {
namespace {

// Addresses of the three past weeks; ThreeWeeks links them so that each week lists only weeks
// older than itself.
const std::string kWeekA = kFixtureHost + "/ntgame/Tovana/2025rich/0106-0112.htm";
const std::string kWeekB = kFixtureHost + "/ntgame/Tovana/2024rich/1230-0105.htm";
const std::string kWeekC = kFixtureHost + "/ntgame/Tovana/2024rich/1223-1229.htm";

FixtureWeek week_numbered(int first, std::string label,
                          std::vector<std::pair<std::string, std::string>> past) {
    FixtureWeek week = numbered_week(10, first);
    week.label = " (" + label + ")";
    week.chart_title = label + " ";
    week.chart_address = "http://img.test/" + label + ".png";
    week.past = std::move(past);
    return week;
}

// The current week lists A and B; A lists B and C; B lists C.
struct ThreeWeeks {
    FixtureWeb web;
    RankingRig rig{web, kFixtureHost};

    ThreeWeeks() {
        serve(kFixtureCurrent, week_numbered(1, "current", {{"A", kWeekA}, {"B", kWeekB}}));
        serve(kWeekA, week_numbered(11, "A", {{"B", kWeekB}, {"C", kWeekC}}));
        serve(kWeekB, week_numbered(21, "B", {{"C", kWeekC}}));
        serve(kWeekC, week_numbered(31, "C", {}));
    }
    // Serves the chart too, and png_bytes of the chart title makes each week's picture tell which
    // week it belongs to.
    void serve(const std::string& address, const FixtureWeek& week) {
        web.serve(address, fixture_page(week));
        web.serve(week.chart_address, png_bytes(week.chart_title));
    }
    std::string first_name() const {
        // Column 1 is read because column 0 is the badge column, which holds no text.
        return gbk_to_utf8(rig.c.超级列表框_总交易额排行榜.cell(0, 1));
    }
};

TEST(PastWeeks, AChosenWeekReplacesThePastWeeksByItsOwn) {
    ThreeWeeks weeks;
    RankingRig& rig = weeks.rig;
    rig.click_current_week();
    rig.choose_past_week(0);
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_历史排行.caption()), "A");
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (A)");
    EXPECT_EQ(weeks.first_name(), "游戏11 ");
    EXPECT_EQ(rig.utf8_items(rig.c.列表框_历史排行_显), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(rig.c.列表框_历史排行_隐.items(), (std::vector<std::string>{kWeekB, kWeekC}));
    EXPECT_EQ(rig.c.图片框_变化图缩.image(), png_bytes("A "));

    // An item of the new list reads its own week.
    rig.choose_past_week(1);
    // Index 1 of A's list is C and not B, which shows that the choice indexes the list that
    // replaced the current week's list.
    EXPECT_EQ(gbk_to_utf8(rig.c.标签_历史排行.caption()), "C");
    EXPECT_EQ(weeks.first_name(), "游戏31 ");
    EXPECT_EQ(rig.c.列表框_历史排行_显.count(), 0);
    EXPECT_EQ(rig.c.列表框_历史排行_隐.count(), 0);

    // The current week again: its own past weeks, and no past week's label.
    rig.click_current_week();
    EXPECT_EQ(rig.c.标签_历史排行.caption(), "");
    EXPECT_EQ(rig.c.列表框_历史排行_隐.items(), (std::vector<std::string>{kWeekA, kWeekB}));
    // The tab shows no message box for any of these choices.
    EXPECT_TRUE(rig.desktop.boxes().empty());
}

TEST(PastWeeks, OnlyTheOneKeptPageOf2013CanBeRead) {
    const struct {
        const char* what;
        std::string address;
        bool refused;
    } cases[] = {
        {"the kept page", kFixtureHost + "/ntgame/Tovana/2013rich/1230-0105.htm", false},
        {"another week of 2013", kFixtureHost + "/ntgame/Tovana/2013rich/1223-1229.htm", true},
        {"the kept page on another host", "http://mirror.test/ntgame/Tovana/2013rich/1230-0105.htm",
         true},
        {"a week of 2014", kFixtureHost + "/ntgame/Tovana/2014rich/0106-0112.htm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureWeb web;
        RankingRig rig(web, kFixtureHost);
        FixtureWeek current = week_numbered(1, "current", {{"old", c.address}});
        web.serve(kFixtureCurrent, fixture_page(current));
        web.serve(c.address, fixture_page(week_numbered(41, "old", {})));
        rig.click_current_week();
        // Taken after the current week has loaded, so any read caused by the choice adds to the
        // count.
        const std::size_t reads_before = web.reads().size();
        rig.choose_past_week(0);

        EXPECT_EQ(gbk_to_utf8(rig.c.标签_历史排行.caption()), "old");
        if (c.refused) {
            // Only the choice and its label have changed.
            EXPECT_EQ(rig.c.列表框_历史排行_隐.selected(), 0);
            ASSERT_EQ(rig.desktop.boxes().size(), 1u);
            EXPECT_EQ(gbk_to_utf8(rig.desktop.boxes()[0].text), "抱歉，2013年数据无法查询！");
            EXPECT_EQ(gbk_to_utf8(rig.desktop.boxes()[0].title), "Tovana小助手 提醒您！");
            EXPECT_EQ(web.reads().size(), reads_before) << "a refused week reads nothing";
            EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (current)");
            EXPECT_EQ(rig.c.列表框_历史排行_显.count(), 1);
        } else {
            EXPECT_TRUE(rig.desktop.boxes().empty());
            EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (old)");
        }
    }
}

// Polls until `done` holds; the loads run on threads of their own.
template <class Done>
bool eventually(Done done) {
    // At most 5000 polls 2 ms apart, about ten seconds; the result of one last check is what gets
    // returned.
    for (int i = 0; i < 5000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return done();
}

// A newer load while the load of a past week is still reading: the newer one alone shows,
// and the older load writes nothing, whether its read ends by its stop or comes back later.
TEST(PastWeeks, ANewerLoadSupersedesALoadStillReading) {
    struct Newer {
        const char* what;
        int chosen;  // -1: the click on the current week
        std::string week, chosen_label, first_name;
        std::vector<std::string> past;
    };
    const Newer newer_loads[] = {
        {"another past week", 1, "B", "B", "游戏21 ", {kWeekC}},
        {"the current week", -1, "current", "", "游戏1 ", {kWeekA, kWeekB}},
    };
    for (const Newer& newer : newer_loads) {
        // true lets the newer load stop the older read; false leaves the older read blocked until
        // release, so its page comes back after the newer load has shown.
        for (const bool stoppable : {true, false}) {
            SCOPED_TRACE(std::string(newer.what) +
                         (stoppable ? ", older read stopped" : ", older read back late"));
            ThreeWeeks weeks;
            RankingRig& rig = weeks.rig;
            rig.click_current_week();
            // Cleared, so that the newer load's picture tells when it has ended.
            rig.c.图片框_变化图缩.show_image("");
            // The hold is set before the choice, so the read of A cannot finish before the newer
            // load starts.
            weeks.web.hold(kWeekA, stoppable);
            rig.c.列表框_历史排行_显.select(0);
            // The handler is called directly, because choose_past_week waits for every task and
            // would block on the held read.
            rig.handlers.past_week_chosen();
            // Waiting here makes sure the newer load starts while A's read is still open.
            weeks.web.wait_for_read(kWeekA);

            if (newer.chosen < 0) {
                rig.handlers.current_week_clicked();
            } else {
                rig.c.列表框_历史排行_显.select(newer.chosen);
                rig.handlers.past_week_chosen();
            }
            const std::string picture = png_bytes(newer.week + " ");
            // The picture is the last thing the newer load shows, so once it matches, the older
            // load is the only one still running.
            ASSERT_TRUE(eventually([&] { return rig.c.图片框_变化图缩.image() == picture; }));
            weeks.web.release(kWeekA);
            // Release comes before wait_all; without it, an unstoppable read would never end and
            // wait_all would hang.
            rig.tasks.wait_all();

            // Only a stoppable hold can end by its stop; the other case finishes by release and
            // must still write nothing.
            EXPECT_EQ(weeks.web.stopped_reads(), stoppable ? 1 : 0);
            EXPECT_EQ(gbk_to_utf8(rig.c.标签_历史排行.caption()), newer.chosen_label);
            EXPECT_EQ(gbk_to_utf8(rig.c.标签_本周排行.caption()), " (" + newer.week + ")");
            EXPECT_EQ(gbk_to_utf8(rig.c.标签_变化图标.caption()), newer.week + " ");
            EXPECT_EQ(weeks.first_name(), newer.first_name);
            EXPECT_EQ(rig.c.列表框_历史排行_隐.items(), newer.past);
            EXPECT_EQ(rig.c.列表框_历史排行_显.count(), static_cast<int>(newer.past.size()));
            EXPECT_EQ(rig.handlers.chart_address().get(), "http://img.test/" + newer.week + ".png");
            EXPECT_EQ(rig.c.图片框_变化图缩.image(), picture);
        }
    }
}

}  // namespace
}  // namespace quvolo::testing
