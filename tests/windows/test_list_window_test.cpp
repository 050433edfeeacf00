/*
 * Runs the test-list window's handlers over a scripted web source, a pacer and task threads. The
 * window reads a game catalogue, fetches list pages by number, matches each listed game to a
 * catalogue entry and can scan the matched games for their traded volume. OpenTestList serves a
 * three-game catalogue and two list pages, then opens the window; other tests add pages, or hold
 * addresses to stall a read partway. Tests then check the table, the status bar parts, which of
 * six buttons are enabled, sorting, the addresses the row menu opens, and an export.
 */
#include <gtest/gtest.h>

#include "batch_fixtures.h"
#include "temporary_folder.h"
#include "text/codepage.h"
#include "windows/test_list_rows.h"
#include "xls_reader.h"

namespace quvolo::testing {
namespace {

using Row = std::vector<std::string>;

// The rig serves and sometimes holds this exact address string, so it must match the catalogue
// request the window sends.
const std::string kCatalogueAddress = std::string(kCatalogueHost) +
                                      "/ajax.axd?methodName=GETALLGAMESDATAv31&cache=20"
                                      "&IsGameID=false&jsoncallback=callgame";

std::string page_address(int page) {
    return test_list_address(kPortalHost, page);
}

struct OpenTestList : TestListRig {
    // With hold_catalogue the catalogue read is held before the window opens, and the constructor
    // skips waiting for tasks because the held read would never end; the test releases it itself.
    explicit OpenTestList(ui::Pacer* pacer = nullptr, bool hold_catalogue = false)
        : TestListRig(pacer) {
        web.serve(kCatalogueAddress,
                  catalogue_answer({{"101", "星河"}, {"102", "天龙OL"}, {"103", "ABC Online"}}));
        // Page 1 lists four names. 天龙 and abc match 天龙OL (102) and ABC Online (103) by containment
        // that ignores letter case, while 无界 and the empty name match nothing.
        web.serve(page_address(1), portal_list_page({"天龙", "abc", "无界", ""}));
        web.serve(page_address(2), portal_list_page({"星河"}));
        if (hold_catalogue) {
            web.hold(kCatalogueAddress);
        }
        handlers.window_created();
        if (!hold_catalogue) {
            tasks.wait_all();
        }
    }

    // Calls one handler through a member pointer, then waits for every task it started, so the
    // controls have settled before any check.
    void click(void (TestListHandlers::*handler)()) {
        (handlers.*handler)();
        tasks.wait_all();
    }
    Row row(int index) const {
        Row cells;
        for (int column = 0; column < c.新游测试行情.column_count(); ++column) {
            // Cells go through utf8 before they are compared.
            cells.push_back(utf8(c.新游测试行情.cell(index, column)));
        }
        return cells;
    }
    // get list, up, down, start, pause, stop
    std::vector<bool> buttons() const {
        return {c.超级按钮_获取Ketzal列表.enabled(), c.超级按钮_向上.enabled(),
                c.超级按钮_向下.enabled(),           c.超级按钮_获取Tovana数据.enabled(),
                c.超级按钮_暂停继续.enabled(),       c.超级按钮_停止.enabled()};
    }
    // The address of the first deal page of game 102, the request that start_stalled_scan stalls.
    static std::string stalled_page() { return test_list_addresses(kHost, "102").first_page; }
    // Page 1 read and a scan started whose first request (天龙, 102, a price of 7) stalls.
    void start_stalled_scan() {
        // Page 1 is read first, so row 0 is 天龙 matched to 102, with one deal at price 7 waiting
        // behind the hold. wait_for_read returns once the scan's request has reached the web
        // source.
        click(&TestListHandlers::get_list_clicked);
        add_volume("102", {"7"});
        web.hold(stalled_page());
        handlers.start_clicked();
        web.wait_for_read(stalled_page());
    }
    // Serves a single deal page for the game, one deal per price, with prices.size() as its total
    // count; the scan adds up the prices.
    void add_volume(const std::string& id, const std::vector<std::string>& prices) {
        std::vector<FixtureDeal> deals;
        for (const std::string& price : prices) {
            deals.push_back(deal("D", price, "1元/金"));
        }
        web.serve(test_list_addresses(kHost, id).first_page,
                  deal_page(deals, 1, static_cast<int>(prices.size())));
    }
};

TEST(TestListWindow, OpeningLoadsTheCatalogueWithOnlyTheNextPageButtonReady) {
    OpenTestList rig(nullptr, true);
    EXPECT_EQ(utf8(rig.c.超级按钮_获取Ketzal列表.caption()), "初始化中...");
    // While the catalogue is held, only the next-page button is enabled and the get-list button
    // shows its initializing caption.
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "升");
    rig.web.release(kCatalogueAddress);
    rig.tasks.wait_all();
    EXPECT_EQ(utf8(rig.c.超级按钮_获取Ketzal列表.caption()), "获取Ketzal新游测试表");
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(rig.c.超级列表框_Tovana游戏列表.row_count(), 3);
}

TEST(TestListWindow, APageIsReadAndMatchedByContainmentInAnyLetterCase) {
    OpenTestList rig;
    rig.click(&TestListHandlers::get_list_clicked);
    EXPECT_EQ(rig.row(0), (Row{"1", "2025-05-02", "/game/20001/", "天龙", "测试1", "是",
                               "http://dev.test/20001/", "开发1", "http://op.test/20001/", "运营1",
                               "", "102", ""}));
    // Column 11 holds the matched id. The empty fourth name matches nothing, even though an empty
    // string is contained in every name.
    EXPECT_EQ(column_texts(rig.c.新游测试行情, 11), (Row{"102", "103", "", ""}));
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)), "游戏列表载入完毕！");
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{true, false, true, true, false, false}));
}

TEST(TestListWindow, APageThatCouldNotBeReadIsToldApartFromAnEmptyOne) {
    OpenTestList rig;
    rig.web.serve(page_address(3), portal_list_page({}));
    rig.click(&TestListHandlers::get_list_clicked);
    rig.click(&TestListHandlers::down_clicked);
    rig.click(&TestListHandlers::down_clicked);  // page 3: read, no games
    EXPECT_EQ(rig.c.新游测试行情.row_count(), 0);
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)), "游戏列表载入完毕！");
    rig.click(&TestListHandlers::down_clicked);  // page 4: the read fails
    EXPECT_EQ(rig.c.新游测试行情.row_count(), 0);
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)), "游戏列表读取失败！");
    // The up button is enabled from page 2 onward.
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{true, true, true, true, false, false}));
}

TEST(TestListWindow, APageCutShortShowsItsGamesAndSaysTheListIsIncomplete) {
    OpenTestList rig;
    const std::string whole = portal_list_page({"星河", "天龙OL"});
    // Cutting ten characters before the last row's end leaves the second game's row unfinished.
    // Only 星河 is kept, and the status says the list is incomplete.
    rig.web.serve(page_address(3), whole.substr(0, whole.rfind("</tr>") - 10));
    rig.click(&TestListHandlers::down_clicked);
    rig.click(&TestListHandlers::down_clicked);
    EXPECT_EQ(column_texts(rig.c.新游测试行情, 3), (Row{"星河"}));
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)), "游戏列表载入完毕！（页面读取不完整，列表不全）");
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{true, true, true, true, false, false}));
}

TEST(TestListWindow, PagingMovesOnePageAndUpStopsAtTheFirst) {
    OpenTestList rig;
    rig.click(&TestListHandlers::down_clicked);
    // Going down reads page 2 directly, without page 1 having been read, and its row numbers start
    // again at 1.
    EXPECT_EQ(rig.c.test_list_page, 2);
    EXPECT_EQ(column_texts(rig.c.新游测试行情, 3), (Row{"星河"}));
    EXPECT_EQ(column_texts(rig.c.新游测试行情, 0), (Row{"1"}));
    EXPECT_TRUE(rig.c.超级按钮_向上.enabled());
    rig.click(&TestListHandlers::up_clicked);
    EXPECT_EQ(rig.c.test_list_page, 1);
    EXPECT_EQ(rig.c.新游测试行情.row_count(), 4);
    EXPECT_FALSE(rig.c.超级按钮_向上.enabled());
    // Each page is read once, in click order, after the catalogue.
    EXPECT_EQ(rig.web.reads(), (Row{kCatalogueAddress, page_address(2), page_address(1)}));
}

TEST(TestListWindow, APageReadWhileTheCatalogueLoadsIsMatchedOnceItIsIn) {
    OpenTestList rig(nullptr, true);
    rig.handlers.down_clicked();
    rig.web.wait_for_read(page_address(2));
    // The page's row appears before the catalogue arrives, unmatched and with the scan button off;
    // releasing the catalogue then fills in 101 for 星河.
    ASSERT_TRUE(eventually([&] { return rig.c.新游测试行情.row_count() == 1; }));
    EXPECT_EQ(rig.row(0)[11], "");
    EXPECT_FALSE(rig.c.超级按钮_获取Tovana数据.enabled());
    rig.web.release(kCatalogueAddress);
    rig.tasks.wait_all();
    EXPECT_EQ(rig.row(0)[11], "101");
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)), "游戏列表载入完毕！");
}

TEST(TestListWindow, AScanMeasuresEachRowAndSkipsTheUnmatchedWithoutARequest) {
    OpenTestList rig;
    rig.click(&TestListHandlers::get_list_clicked);
    // Prices 1,200 and 35.5 add up to 1235.5 over 2 deals, which become the first row's volume and
    // deal count.
    rig.add_volume("102", {"1,200", "35.5"});
    // 103 (abc) has no page: its request fails.
    const std::size_t before = rig.web.reads().size();
    rig.click(&TestListHandlers::start_clicked);

    EXPECT_EQ(column_texts(rig.c.新游测试行情, 10),
              (Row{"1235.5", "读取失败", "暂无交易", "暂无交易"}));
    EXPECT_EQ(column_texts(rig.c.新游测试行情, 12), (Row{"2", "", "", ""}));
    // Only 102 and 103 are requested; the two unmatched rows get 暂无交易 without a read.
    EXPECT_EQ(rig.web.reads().size() - before, 2u);
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)), "游戏成交量获取完毕！");
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "完毕");
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{true, false, true, true, false, false}));
    // A pause after the one page read and after every row, the unmatched ones too.
    EXPECT_EQ(rig.no_pauses.pauses(), 5);
    // The progress bar counts all four rows, matched or not.
    EXPECT_EQ(rig.c.查询进度条.position(), 4);
}

TEST(TestListWindow, PauseContinueAndStopActOnTheStalledScan) {
    OpenTestList rig;
    rig.start_stalled_scan();
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "运行中");
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{false, false, false, false, true, true}));

    rig.handlers.pause_clicked();
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "暂停");
    EXPECT_EQ(utf8(rig.c.超级按钮_暂停继续.caption()), "继续");
    rig.handlers.pause_clicked();
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "运行中");
    // A third click pauses again, so the stop lands on a paused scan and the button caption stays
    // 继续.
    rig.handlers.pause_clicked();

    rig.handlers.stop_clicked();
    rig.tasks.wait_all();
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "停止");
    // The stopped row keeps its computing text, and the next row is never touched.
    EXPECT_EQ(rig.row(0)[10], "数据计算中...");
    EXPECT_EQ(rig.row(1)[10], "");
    EXPECT_EQ(utf8(rig.c.超级按钮_暂停继续.caption()), "继续");
    EXPECT_EQ(rig.buttons(), (std::vector<bool>{true, false, true, true, false, false}));

    // After Stop the same page can be scanned again.
    rig.web.release(OpenTestList::stalled_page());
    // The held page is released before the new scan, which reads it and writes 7.
    rig.click(&TestListHandlers::start_clicked);
    EXPECT_EQ(rig.row(0)[10], "7");
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "完毕");
}

TEST(TestListWindow, SortingDuringAScanKeepsEachResultWithItsGame) {
    OpenTestList rig;
    rig.start_stalled_scan();
    // Sorting by 序号 descending moves 天龙 from row 0 to row 3 while its request is still held; once
    // released, the result must follow the game to its new row.
    rig.handlers.header_clicked(0);  // 序号, first click descending
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "降");
    EXPECT_EQ(column_texts(rig.c.新游测试行情, 0), (Row{"4", "3", "2", "1"}));
    rig.web.release(OpenTestList::stalled_page());
    rig.tasks.wait_all();
    EXPECT_EQ(rig.row(3)[3], "天龙");
    EXPECT_EQ(rig.row(3)[10], "7");
    // Row 0 is now the unnamed game, which is unmatched, so the scan marks it 暂无交易.
    EXPECT_EQ(rig.row(0)[10], "暂无交易");
}

TEST(TestListWindow, TheMenuOpensTheSelectedGamesPagesOnlyWhenTheyAreWebAddresses) {
    OpenTestList rig;
    // Page 1 is replaced by a single game, so row 0 is 天龙.
    rig.web.serve(page_address(1), portal_list_page({"天龙"}));
    rig.click(&TestListHandlers::get_list_clicked);
    rig.handlers.menu_item_chosen(TestListMenuItem::developer);  // no row selected: no address
    rig.handlers.menu_item_chosen(TestListMenuItem::review);     // the portal's address alone
    rig.c.新游测试行情.select_row(0);
    for (const auto item : {TestListMenuItem::review, TestListMenuItem::developer,
                            TestListMenuItem::operator_page, TestListMenuItem::gift}) {
        rig.handlers.menu_item_chosen(item);
    }
    // Column 6 is the developer page. A value that is not a web address is not opened, so the list
    // of opened addresses ends with the gift page.
    rig.c.新游测试行情.set_cell(0, 6, "javascript:alert(1)");
    rig.handlers.menu_item_chosen(TestListMenuItem::developer);
    // Five addresses are opened: the portal alone for review with no row selected, then the
    // selected row's review, developer, operator and gift pages. Developer with no row selected
    // opens nothing.
    EXPECT_EQ(rig.desktop.opened_urls(),
              (Row{"http://portal.test", "http://portal.test/game/20001/", "http://dev.test/20001/",
                   "http://op.test/20001/", "http://gift.test/sche/20001/"}));
}

TEST(TestListWindow, ExportWritesTheShownColumns) {
    TemporaryFolder folder;
    OpenTestList rig;
    rig.click(&TestListHandlers::get_list_clicked);
    rig.desktop.answer_next_save(folder.file("k.xls"));
    rig.handlers.export_clicked();
    EXPECT_TRUE(utf8(rig.desktop.save_dialogs().at(0).preset_name)
                    .starts_with("Ketzal新游戏测试行情-LumoraQuvolo20"));
    EXPECT_EQ(utf8(rig.desktop.boxes().at(0).text), "导出成功！");
    const XlsContents xls = read_xls(folder.file("k.xls"));
    // A header plus four rows. The export keeps nine of the thirteen columns and drops the three
    // address columns and the matched id.
    ASSERT_EQ(xls.rows.size(), 5u) << xls.unparsed;
    EXPECT_EQ(xls.rows[0], (Row{"序号", "测试时间", "游戏名称", "测试名称", "是否需激活码",
                                "开发商", "运营商", "Tovana成交量", "交易笔数"}));
    EXPECT_EQ(xls.rows[1],
              (Row{"1", "2025-05-02", "天龙", "测试1", "是", "开发1", "运营1", "", ""}));
}

}  // namespace
}  // namespace quvolo::testing
