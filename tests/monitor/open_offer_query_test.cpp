/*
 * Tests the monitor's open-offer query against a rig whose fake web answers fixed pages. The
 * server address is read first and then every numbered page, and the rows end up with the later
 * page on top. Pages that fail to read are counted in the closing status text. A running query is
 * stopped and replaced by a newer query or by the monitor's start. A query is refused while the
 * monitor runs, and the view-offer menu opens only a web address. Each test builds its own
 * MonitorRig, so answers, requests and table rows never carry over between cases.
 */
#include <gtest/gtest.h>

#include "monitor/offer_page.h"
#include "monitor_rig.h"
#include "text/codepage.h"
#include "text/date_time.h"

namespace quvolo {
namespace {

using testing::FixtureOffer;
using testing::kServerAddress;
using testing::MonitorRig;
using testing::offer_page;
using testing::utf8_column;

// Only the title is set; every other field of each fixture keeps its default initialiser.
std::vector<FixtureOffer> titled(std::initializer_list<const char*> titles) {
    std::vector<FixtureOffer> offers;
    for (const char* title : titles) {
        offers.push_back({.title = title});
    }
    return offers;
}

// A server with two pages of 3 and 2 offers; its first page only gives the count.
void answer_two_pages(MonitorRig& rig) {
    rig.web.answer(kServerAddress, offer_page(titled({"first"}), 2));
    // Pages 1 and 2 hold the five offers the first test expects: three on page 1 and two on page
    // 2.
    rig.web.answer(offer_page_address(kServerAddress, 1), offer_page(titled({"a", "b", "c"}), 2));
    rig.web.answer(offer_page_address(kServerAddress, 2), offer_page(titled({"d", "e"}), 2));
}

// Page 2's rows go above page 1's, and each page keeps its own order. Numbers count down from 5,
// so the top row carries the highest. The server page's own "first" offer never becomes a row, and
// three requests bring two pauses.
TEST(OpenOfferQuery, ReadsEveryNumberedPageAndPutsTheLaterOnTop) {
    MonitorRig rig;
    answer_two_pages(rig);
    rig.click_query();
    EXPECT_EQ(utf8_column(rig.tab.成交信息1, kOfferTitleColumn),
              (std::vector<std::string>{"d", "e", "a", "b", "c"}));
    EXPECT_EQ(utf8_column(rig.tab.成交信息1, kOfferNumberColumn),
              (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(rig.web.requests(),
              (std::vector<std::string>{kServerAddress, offer_page_address(kServerAddress, 1),
                                        offer_page_address(kServerAddress, 2)}));
    EXPECT_EQ(rig.pacer.pauses(), 2);
    EXPECT_EQ(rig.caption(rig.tab.查询目标1), "游戏>>一区>>一服>>游戏币");
    EXPECT_EQ(rig.caption(rig.controls.状态), "查询完毕！");
    // Unlike the caption checked two lines up, the status bar's first part spaces the separators,
    // and it is read back through GBK.
    EXPECT_EQ(gbk_to_utf8(rig.controls.状态条1.part(0)), "游戏 >> 一区 >> 一服 >> 游戏币");
    EXPECT_EQ(gbk_to_utf8(rig.controls.状态条1.part(1)), "查询完毕！");
    // Only the presence of the third part is checked, not its text.
    EXPECT_FALSE(rig.controls.状态条1.part(2).empty());
    EXPECT_EQ(rig.caption(rig.tab.标签_平均单价1), "0.5");
}

// An empty answer stands for a page that could not be read. Reading the first page fails with 0
// rows, while reading page 2 fails with page 1's three rows.
TEST(OpenOfferQuery, PagesThatCouldNotBeReadAreNamedInTheClosingText) {
    const struct {
        const char* what;
        bool first_page, second_page;
        const char* status;
        int rows;
    } cases[] = {
        {"the first page", false, true, "查询完毕！（1 页读取失败，结果不完整）", 0},
        {"a numbered page", true, false, "查询完毕！（1 页读取失败，结果不完整）", 3},
    };
    for (const auto& c : cases) {
        MonitorRig rig;
        answer_two_pages(rig);
        if (!c.first_page) {
            rig.web.answer(kServerAddress, "");
        }
        if (!c.second_page) {
            rig.web.answer(offer_page_address(kServerAddress, 2), "");
        }
        // This row is inserted before the query, so the counts below also show that the old rows
        // were cleared, even when the first page failed and nothing was read.
        rig.tab.成交信息1.insert_row(0, "old");
        rig.click_query();
        EXPECT_EQ(rig.caption(rig.controls.状态), c.status) << c.what;
        EXPECT_EQ(rig.tab.成交信息1.row_count(), c.rows) << c.what;
    }
    // A rig with no answers queued gives an empty list.
    MonitorRig rig;  // an empty list's figures are empty, the average too
    rig.click_query();
    EXPECT_EQ(rig.caption(rig.tab.标签_最低价1), "");
    EXPECT_EQ(rig.caption(rig.tab.标签_平均单价1), "");
}

// The older writer's request is answered only when stopped: the newer one must stop it.
TEST(OpenOfferQuery, ANewerQueryOrTheMonitorsStartReplacesARunningQuery) {
    for (const bool by_monitor : {false, true}) {
        MonitorRig rig;
        answer_two_pages(rig);
        // The true flag holds this answer back, so the first request hangs until it is stopped, as
        // the header comment above the test describes.
        rig.web.queue(kServerAddress, "", true);
        // The handler is called directly rather than through click_query, and waiting for the
        // request makes sure the older query is in flight before the newer one starts.
        rig.handlers.query_clicked();
        rig.web.wait_for_requests(kServerAddress, 1);
        if (by_monitor) {
            // For the monitor, the server address is answered anew with x and y, so its rows
            // cannot be mistaken for the query's five.
            rig.web.answer(kServerAddress, offer_page(titled({"x", "y"}), 2));
            rig.handlers.monitor_clicked();
        } else {
            rig.handlers.query_clicked();
        }
        rig.tasks.wait_all();
        // Exactly one request was stopped: the older query's hanging one.
        EXPECT_EQ(rig.web.stopped_requests(), 1) << by_monitor;
        const std::vector<std::string> expected =
            by_monitor ? std::vector<std::string>{"x", "y"}
                       : std::vector<std::string>{"d", "e", "a", "b", "c"};
        EXPECT_EQ(utf8_column(rig.tab.成交信息1, kOfferTitleColumn), expected) << by_monitor;
        // 总合_隐1 has as many rows as the shown table, so the stopped query added nothing of its
        // own.
        EXPECT_EQ(rig.tab.总合_隐1.row_count(), static_cast<int>(expected.size())) << by_monitor;
    }
}

TEST(OpenOfferQuery, IsRefusedWhileTheMonitorRuns) {
    MonitorRig rig;
    answer_two_pages(rig);
    rig.click_monitor();
    // This confirms the monitor really runs before the query is tried.
    ASSERT_EQ(rig.caption(rig.tab.超级按钮_监控), "停止监控");
    // Requests are counted after the monitor's own requests, so any request from the refused query
    // would raise the size.
    const std::size_t requests = rig.web.requests().size();
    rig.click_query();
    EXPECT_EQ(rig.box_texts(), std::vector<std::string>{"警告: 正在监控订单中！"});
    EXPECT_EQ(rig.web.requests().size(), requests);
}

TEST(OpenOfferQuery, TheMenuOpensOnlyAWebAddressOfTheSelectedOffer) {
    MonitorRig rig;
    // With a count of 1 only page 1 is read, so row 0 holds the http address and row 1 holds the
    // file address.
    rig.web.answer(
        kServerAddress,
        offer_page({{.address = "http://t.test/buy/7.shtml"}, {.address = "file:///etc"}}, 1));
    rig.web.answer(
        offer_page_address(kServerAddress, 1),
        offer_page({{.address = "http://t.test/buy/7.shtml"}, {.address = "file:///etc"}}, 1));
    rig.click_query();
    // With no row selected, nothing opens.
    rig.handlers.view_offer_clicked();  // nothing selected
    rig.tab.成交信息1.select_row(1);
    // Row 1 is the file address, which is not opened.
    rig.handlers.view_offer_clicked();
    rig.tab.成交信息1.select_row(0);
    rig.handlers.view_offer_clicked();
    EXPECT_EQ(rig.desktop.opened_urls(), std::vector<std::string>{"http://t.test/buy/7.shtml"});
}

}  // namespace
}  // namespace quvolo
