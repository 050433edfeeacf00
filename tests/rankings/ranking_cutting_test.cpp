/*
 * Checks how a page's GBK text is cut into the tab's three ranking lists, captions, chart and
 * past-week lists. Most cases build pages with fixture_page, and Loaded first shows a full week
 * numbered from 100, so any cell a later load leaves unwritten still shows an old name. texts()
 * drops the badge column, so the expected rows hold only the text columns.
 */
#include <gtest/gtest.h>

#include "ranking_fixture.h"
#include "text/codepage.h"

namespace quvolo::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows a week of numbered entries shows: places 1..filled, the rest empty.
Rows expected_total(int filled, int first = 1) {
    // Each row has a single cell, because the total list has one text column after the badge. For
    // filled 2, rows 0 and 1 are "游戏1 " and "游戏2 ", and the rest are {""}.
    Rows rows(kRankingPlaces, std::vector<std::string>{""});
    for (int r = 0; r < filled; ++r)
        rows[r] = {"游戏" + std::to_string(first + r) + " "};
    return rows;
}

// Three cells per row: item name, price and game. For n 7 they are "装备7", "700" and "游7", which
// matches the prices numbered_week writes as n + "00".
Rows expected_items(int filled, int first = 1) {
    Rows rows(kRankingPlaces, std::vector<std::string>{"", "", ""});
    for (int r = 0; r < filled; ++r) {
        const std::string n = std::to_string(first + r);
        rows[r] = {"装备" + n, n + "00", "游" + n};
    }
    return rows;
}

struct Loaded {
    FixtureWeb web;
    RankingRig rig{web, kFixtureHost};

    // Shows a full week first, so that what a load leaves unwritten would show.
    explicit Loaded(const std::string& page) {
        // Place names start at 100 so they cannot match the names of the page under test.
        web.serve(kFixtureCurrent, fixture_page(numbered_week(kRankingPlaces, 100)));
        rig.click_current_week();
        web.serve(kFixtureCurrent, page);
        rig.click_current_week();
    }
};

TEST(RankingCutting, EachRankingFillsItsPlacesFromTheTopAndEmptiesTheOthers) {
    const struct {
        int entries;
        int filled;
    } cases[] = {{6, 6}, {10, 10}, {12, 10}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        Loaded loaded(fixture_page(numbered_week(c.entries)));
        const RankingTabControls& tab = loaded.rig.c;
        EXPECT_EQ(loaded.rig.texts(tab.超级列表框_总交易额排行榜), expected_total(c.filled));
        EXPECT_EQ(loaded.rig.texts(tab.超级列表框_装备交易排行榜), expected_items(c.filled));
        const Rows currency = loaded.rig.texts(tab.超级列表框_游戏币交易排行榜);
        ASSERT_EQ(currency.size(), 10u);
        // Column 1 of the currency list is the price, which is "1元=1金" for place 1 of a numbered
        // week.
        EXPECT_EQ(currency[0][1], c.filled ? "1元=1金" : "");
        // Row 9 holds a name only when all ten places are filled.
        EXPECT_EQ(currency[9][0], c.filled == 10 ? "币10 " : "");
        for (const auto* list : {&tab.超级列表框_总交易额排行榜, &tab.超级列表框_游戏币交易排行榜,
                                 &tab.超级列表框_装备交易排行榜}) {
            // Each list keeps ten rows, however many entries the page has.
            EXPECT_EQ(list->row_count(), 10);
            for (int r = 0; r < 10; ++r)
                EXPECT_EQ(list->cell(r, 0), "") << "the badge column holds no text";
        }
    }
}

// One entry in one ranking, cut by that ranking's column rules.
TEST(RankingCutting, ColumnRulesOfEachRanking) {
    const struct {
        const char* what;
        RankingKind kind;
        std::string entry;
        std::vector<std::string> cells;
    } cases[] = {
        {"a link ending inside a name leaves one space",
         RankingKind::total_volume,
         "<li><div class=\"r_n\"><a href=\"x\" target=\"_blank\">ABC</a>XYZ</div>",
         {"ABC XYZ"}},
        {"a name that ends with its link keeps one trailing space",
         RankingKind::total_volume,
         total_entry(1, "龙之谷"),
         {"龙之谷 "}},
        {"every link end becomes a space",
         RankingKind::currency,
         "<li><a target=\"_blank\">A</a>B</a></div><div class=\"gct_m\">1元= 80 金</div>",
         {"A B ", "1元= 80 金"}},
        {"spaces leave item prices only",
         RankingKind::items,
         item_entry(1, "屠龙 刀", "1 200", "传 奇"),
         {"屠龙 刀", "1200", "传 奇"}},
        {"a price of spaces only is empty",
         RankingKind::items,
         item_entry(1, "X", "   ", "Y"),
         {"X", "", "Y"}},
        {"a cut without its right marker is empty",
         RankingKind::items,
         "<li><div class=\"r_right\">name only",
         {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty week except for the one entry, added to the ranking that the case names.
        FixtureWeek week;
        (c.kind == RankingKind::total_volume ? week.total
         : c.kind == RankingKind::currency   ? week.currency
                                             : week.items)
            .push_back(c.entry);
        FixtureWeb web;
        RankingRig rig(web, kFixtureHost);
        web.serve(kFixtureCurrent, fixture_page(week));
        rig.click_current_week();
        const RankingControls controls = ranking_controls(rig.c);
        // Only row 0 is compared, since the page has a single entry.
        EXPECT_EQ(rig.texts(controls.ranking_list(c.kind))[0], c.cells);
    }
}

TEST(RankingCutting, SectionsAreSplitAtTheirItemEnds) {
    const std::string ten = fixture_page(numbered_week(10));
    // Start of the currency section, which is also where the total section ends.
    const std::size_t marker = ten.find("<div class=\"ranking gc\">");
    // Just past the last "</li>" of the total section; 5 is the length of "</li>".
    const std::size_t last_item_end = ten.rfind("</li>", marker) + 5;
    // Just past the '>' of that marker, so the substring pair below removes the whole marker tag.
    const std::size_t after_marker = ten.find('>', marker) + 1;
    const struct {
        const char* what;
        std::string page;
        int filled;
    } cases[] = {
        {"the header item falls on no row", ten, 10},
        // The text after the last "</li>" is the piece never used: with no closing markup
        // behind it, the last entry is that piece.
        {"a section ending at an item end does not use its last entry",
         ten.substr(0, last_item_end) + ten.substr(marker), 9},
        {"a section without its right marker is empty",
         ten.substr(0, marker) + ten.substr(after_marker), 0},
        {"a page without the left marker is empty", utf8_to_gbk("<html>本周排行 x</div>"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded loaded(c.page);
        EXPECT_EQ(loaded.rig.texts(loaded.rig.c.超级列表框_总交易额排行榜),
                  expected_total(c.filled));
    }
}

TEST(RankingCutting, CaptionsPastWeeksAndTheChartComeFromThePage) {
    FixtureWeek week = numbered_week(10);
    week.chart_address = "http://img.test/rank.png";
    week.past = {{"2025.01.01-01.05", "http://rank.test/a.htm"},
                 {"2024.12.23-12.29", "http://rank.test/b.htm"}};
    FixtureWeb web;
    web.serve(kFixtureCurrent, fixture_page(week));
    web.serve(week.chart_address, png_bytes("chart"));
    RankingRig rig(web, kFixtureHost);
    rig.click_current_week();

    const RankingTabControls& tab = rig.c;
    EXPECT_EQ(gbk_to_utf8(tab.标签_本周排行.caption()), " (2025.01.06-01.12)");
    // The chart caption is the default chart_title of FixtureWeek, taken from the chart box.
    EXPECT_EQ(gbk_to_utf8(tab.标签_变化图标.caption()), "2024.12.02-01.12 ");
    EXPECT_EQ(rig.handlers.chart_address().get(), week.chart_address);
    EXPECT_EQ(tab.图片框_变化图缩.image(), png_bytes("chart"));
    EXPECT_EQ(rig.utf8_items(tab.列表框_历史排行_显),
              (std::vector<std::string>{"2025.01.01-01.05", "2024.12.23-12.29"}));
    EXPECT_EQ(tab.列表框_历史排行_隐.items(),
              (std::vector<std::string>{"http://rank.test/a.htm", "http://rank.test/b.htm"}));
    // Past weeks are only listed, not read: the load reads just the page and its chart.
    EXPECT_EQ(web.reads(), (std::vector<std::string>{kFixtureCurrent, week.chart_address}));
}

TEST(RankingCutting, TheChartTitleIsCutAfterTheLastTitleBox) {
    FixtureWeek week;
    week.chart_title = "2024.12.02-01.12 ";
    // A decoy title box placed before the page; the caption must come from the last box, not the
    // first.
    const std::string page =
        utf8_to_gbk("<div class=\"rtw_t\">旧的 各产品名次变化图表</div>") + fixture_page(week);
    Loaded loaded(page);
    EXPECT_EQ(gbk_to_utf8(loaded.rig.c.标签_变化图标.caption()), "2024.12.02-01.12 ");
}

TEST(RankingCutting, AnUnreadablePageEmptiesEveryCaptionAndClearsThePicture) {
    FixtureWeek full = numbered_week(10, 100);
    full.chart_address = "http://img.test/rank.png";
    full.past = {{"2025.01.01-01.05", "http://rank.test/a.htm"}};
    FixtureWeb web;
    web.serve(kFixtureCurrent, fixture_page(full));
    web.serve(full.chart_address, png_bytes("chart"));
    RankingRig rig(web, kFixtureHost);
    rig.click_current_week();
    // No body is served for that address, so its read comes back empty, which counts as a failed
    // read.
    rig.choose_past_week(0);  // the page of that week cannot be read

    const RankingTabControls& tab = rig.c;
    EXPECT_EQ(gbk_to_utf8(tab.标签_历史排行.caption()), "2025.01.01-01.05");
    // An empty page clears even the week caption, and every list goes back to ten empty rows.
    EXPECT_EQ(tab.标签_本周排行.caption(), "");
    EXPECT_EQ(tab.标签_变化图标.caption(), "");
    EXPECT_EQ(tab.图片框_变化图缩.image(), "");
    EXPECT_EQ(rig.handlers.chart_address().get(), "");
    EXPECT_EQ(tab.列表框_历史排行_显.count(), 0);
    EXPECT_EQ(tab.列表框_历史排行_隐.count(), 0);
    EXPECT_EQ(rig.texts(tab.超级列表框_总交易额排行榜), expected_total(0));
}

TEST(RankingCutting, BytesThatAreNoPictureShowNothing) {
    FixtureWeek week = numbered_week(3);
    week.chart_address = "http://img.test/rank.png";
    FixtureWeb web;
    web.serve(kFixtureCurrent, fixture_page(week));
    // The chart is readable but not a PNG; the picture stays empty while the chart address is
    // still kept.
    web.serve(week.chart_address, "<html>404 Not Found</html>");
    RankingRig rig(web, kFixtureHost);
    rig.click_current_week();
    EXPECT_EQ(rig.c.图片框_变化图缩.image(), "");
    EXPECT_EQ(rig.handlers.chart_address().get(), week.chart_address);
}

TEST(RankingCutting, PastWeeksOfAHostilePageStopAtTheirBudget) {
    // Twenty weeks with addresses of a mebibyte each: more than a list may keep.
    constexpr int kWeeks = 20;
    // Each address holds 1 << 20 = 1,048,576 characters, so twenty of them come to about 20 MiB.
    const std::string entry = "<li><a href=\"http://rank.test/" + std::string(1 << 20, 'x') +
                              "\" target=\"_blank\">w</a></li>";
    std::string page = utf8_to_gbk("往期回顾");
    page.reserve(entry.size() * kWeeks + 16);
    for (int i = 0; i < kWeeks; ++i)
        page += entry;
    // The closing "</ul>" ends the past-week list; the page has no other markup.
    page += "</ul>";
    FixtureWeb web;
    web.serve(kFixtureCurrent, page);
    RankingRig rig(web, kFixtureHost);
    rig.click_current_week();
    const int count = rig.c.列表框_历史排行_显.count();
    // The bounds say only that more than ten weeks are kept and fewer than all twenty, and the two
    // lists stay the same length.
    EXPECT_GT(count, 10);
    EXPECT_LT(count, kWeeks);
    EXPECT_EQ(rig.c.列表框_历史排行_隐.count(), count);
}

}  // namespace
}  // namespace quvolo::testing
