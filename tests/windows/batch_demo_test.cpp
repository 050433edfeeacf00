/*
 * Runs the handlers of two batch windows against the demo marketplace with pauses off, calling
 * wait_all after each handler so its background work is done. The volume test compares the
 * window's totals with sums read page by page apart from the window. The test-list test checks how
 * listed names are tied to catalogue ids and then scans them. The fault matrix applies each fault
 * to the test-list page and checks that the row numbering holds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "batch_fixtures.h"
#include "demo_fixture.h"
#include "fault_matrix.h"
#include "net/curl_web_source.h"
#include "text/gbk_search.h"
#include "text/numbers.h"
#include "text/split.h"

namespace quvolo::testing {
namespace {

// The window is given the demo's catalogue, trading and two portal hosts, in this order.
BatchWindowHosts batch_hosts() {
    const Hosts& hosts = demo_hosts();
    return {hosts.catalogue, hosts.trading, hosts.portal, hosts.portal_gift};
}

// Handlers of a batch window on the demo marketplace, without pauses; reads go through `reader`
// when given, else the program's own.
struct DemoWindow {
    explicit DemoWindow(ui::WebSource* reader = nullptr)
        : services{
              {reader ? *reader : web, no_pauses, clock, desktop, tasks}, batch_hosts(), "demo"} {}

    CurlWebSource web;
    ui::ScaledPacer no_pauses{0};
    ui::SystemClock clock;
    ui::ScriptedDesktop desktop;
    ThreadTasks tasks;
    BatchWindowServices services;
};

// The sum of every price and the printed count of one game, read page by page apart from the
// window.
std::pair<double, std::string> read_volume_apart(const std::string& id) {
    const std::string trading = demo_hosts().trading;
    const ShownDeals first = read_deal_page(deal_list_address(trading, {id}, 1));
    double sum = 0;
    // Pages hold 80 deals, so the printed total rounds up: 161 deals give (161 + 79) / 80 = 3
    // pages. An empty total means no pages at all.
    const int pages = first.total.empty() ? 0 : (std::stoi(first.total) + 79) / 80;
    for (int page = 1; page <= pages; ++page) {
        for (const std::string& price :
             read_deal_page(deal_list_address(trading, {id}, page)).prices) {
            // Prices carry commas as thousands separators, which are removed before conversion.
            sum += text_to_number(replace_all(price, ",", ""));
        }
    }
    return {sum, first.total};
}

// Cuts a list to its first rows so a scan covers only those.
void keep_first_rows(ui::ReportList& list, std::size_t count) {
    std::vector<ui::ReportRow> rows = list.rows();
    rows.resize(std::min(rows.size(), count));
    list.replace_rows(std::move(rows));
}

// Only the first four games are scanned once the catalogue loads. Each row's id in column 2 is
// read apart, and the row must give the same total in column 3 (within a millionth) and the same
// count in column 4. A zero sum must show the no-trade text instead.
TEST(BatchWindowsOnDemo, TheVolumeScanAgreesWithTheDealPages) {
    DemoWindow demo;
    VolumeWindowControls c;
    std::atomic<bool> finished{false};
    VolumeWindowHandlers handlers(c, demo.services, finished);
    handlers.window_created();
    demo.tasks.wait_all();
    ASSERT_GT(c.超级列表框_Tovana游戏列表.row_count(), 100);
    keep_first_rows(c.超级列表框_Tovana游戏列表, 4);
    handlers.start_clicked();
    demo.tasks.wait_all();

    int traded = 0;
    for (int row = 0; row < 4; ++row) {
        const auto [sum, count] = read_volume_apart(c.超级列表框_Tovana游戏列表.cell(row, 2));
        const std::string total = c.超级列表框_Tovana游戏列表.cell(row, 3);
        EXPECT_EQ(utf8(c.超级列表框_Tovana游戏列表.cell(row, 5)), "完成");
        if (sum == 0) {
            EXPECT_EQ(utf8(total), "暂无交易");
            continue;
        }
        ++traded;
        EXPECT_NEAR(text_to_number(total), sum, 1e-6 * sum) << row;
        EXPECT_EQ(c.超级列表框_Tovana游戏列表.cell(row, 4), count);
    }
    EXPECT_GT(traded, 0);
    EXPECT_EQ(utf8(c.标签1.caption()), "完成");
}

// Rows with an id in column 11 are tied to a catalogue game. That game's name in column 1 must
// contain the row's name when searched with the last argument true. At least one match must need
// that, failing the plain search.
TEST(BatchWindowsOnDemo, TheTestListMatchesNamesInAnyCaseAndScansThem) {
    DemoWindow demo;
    TestListControls c;
    TestListHandlers handlers(c, demo.services);
    handlers.window_created();
    demo.tasks.wait_all();
    handlers.get_list_clicked();
    demo.tasks.wait_all();
    ASSERT_EQ(c.新游测试行情.row_count(), 50);

    const std::vector<ui::ReportRow> catalogue = c.超级列表框_Tovana游戏列表.rows();
    int matched = 0, unmatched = 0, other_case = 0;
    for (const ui::ReportRow& row : c.新游测试行情.rows()) {
        const std::string name(row.cell(3));
        const std::string id(row.cell(11));
        if (id.empty()) {
            ++unmatched;
            continue;
        }
        ++matched;
        for (const ui::ReportRow& game : catalogue) {
            if (game.cell(2) == id) {
                EXPECT_NE(find_text(game.cell(1), name, 1, true), -1) << utf8(name);
                other_case += find_text(game.cell(1), name) == -1;
            }
        }
    }
    EXPECT_GT(matched, 10);
    EXPECT_GT(unmatched, 5);
    EXPECT_GT(other_case, 0);

    // After six rows are scanned, each volume is a positive number or the no-trade text, and a row
    // with no id can only show the latter.
    keep_first_rows(c.新游测试行情, 6);
    handlers.start_clicked();
    demo.tasks.wait_all();
    for (const ui::ReportRow& row : c.新游测试行情.rows()) {
        const std::string volume = utf8(row.cell(10));
        EXPECT_TRUE(volume == "暂无交易" || text_to_number(volume) > 0) << volume;
        if (row.cell(11).empty()) {
            EXPECT_EQ(volume, "暂无交易");
        }
    }
    EXPECT_EQ(utf8(c.状态条1.part(1)), "完毕");
}

// Each fault is active only inside the braces, while the list is fetched. Rows must stay numbered
// from 1 with no gaps and never exceed 50. A fault that neither fails nor garbles must leave all
// 50 rows. A truncated page must show a status saying the list is incomplete.
TEST(BatchFaultMatrix, ATestListPageKeepsItsNumberingUnderEveryFault) {
    for (const Fault& fault : every_fault()) {
        SCOPED_TRACE(fault.kind);
        QuickWebSource quick;
        DemoWindow demo(&quick);
        TestListControls c;
        TestListHandlers handlers(c, demo.services);
        handlers.window_created();
        demo.tasks.wait_all();
        {
            const DemoFaults faults(shared_demo(), "/testing-list.html:" + fault.kind);
            handlers.get_list_clicked();
            demo.tasks.wait_all();
        }
        const int rows = c.新游测试行情.row_count();
        EXPECT_LE(rows, 50);
        for (int row = 0; row < rows; ++row) {
            EXPECT_EQ(c.新游测试行情.cell(row, 0), std::to_string(row + 1));
        }
        if (!fault.fails && !fault.garbles) {
            EXPECT_EQ(rows, 50);
        }
        if (fault.kind.starts_with("truncate")) {
            EXPECT_EQ(utf8(c.状态条1.part(0)), "游戏列表载入完毕！（页面读取不完整，列表不全）");
        }
    }
}

}  // namespace
}  // namespace quvolo::testing
