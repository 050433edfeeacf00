#include <gtest/gtest.h>

#include "deal_fixtures.h"
#include "deals/crawl_deals.h"
#include "deals/deal_page.h"

namespace quvolo::testing {
namespace {

// Crawls the rig's pages with a stop asked for as the crawl reads `stop_address`.
void crawl_stopped_at(CrawlRig& rig, const std::string& stop_address) {
    std::stop_source stop;
    PageReader fixture = rig.pages.reader();
    rig.state.claim();
    crawl_deals(rig.crawl(), rig.state,
                {kHost,
                 [&](const std::string& address, std::stop_token token) {
                     if (address == stop_address) {
                         stop.request_stop();
                     }
                     return fixture(address, token);
                 },
                 rig.desktop, rig.pacer, stop.get_token()});
}

TEST(CrawlDeals, ReadsEveryPageAndPutsTheLastReadOnTopNumberedDownToOne) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.pages.add(page_address(1),
                  deal_page({deal("A1", "10", "0.5元/金"), deal("A2", "1,000", "2元/件"),
                             deal("A3", "20.5", "--")},
                            2, 5));
    rig.pages.add(page_address(2),
                  deal_page({deal("B1", "3", "1.25元/个"), deal("B2", "7", "0.3333元/金")}, 2, 5));
    rig.run();

    EXPECT_EQ(rig.pages.requests(),
              (std::vector<std::string>{page_address(1), page_address(1), page_address(2)}));
    const auto& deals = rig.c.deal.成交信息;
    EXPECT_EQ(column_texts(deals, 0), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(column_texts(deals, 1), (std::vector<std::string>{"B1", "B2", "A1", "A2", "A3"}));
    EXPECT_EQ(column_texts(deals, 4), (std::vector<std::string>{"3", "7", "10", "1,000", "20.5"}));
    EXPECT_EQ(rig.figure_texts(),
              (std::vector<std::string>{"5 笔", "1040.5 元", "3", "1000", "", "2", "0.817"}));
    EXPECT_EQ(utf8(rig.c.deal.查询目标.caption()), "星河>>>>>>");
    EXPECT_EQ(utf8(rig.c.状态.caption()), "查询完毕！");
    EXPECT_EQ(utf8(rig.c.状态条1.part(0)),
              "星河 >>  >>  >>    5 笔 定单     统计交易额为：  1040.5  元");
    EXPECT_EQ(utf8(rig.c.状态条1.part(1)), "查询完毕！");
    EXPECT_EQ(utf8(rig.c.状态条1.part(2)), "2024年1月6日9时30分");
    EXPECT_EQ(rig.c.deal.成交信息复制.rows(), deals.rows());
    EXPECT_EQ(utf8(rig.c.deal.透明标签_平均.caption()), "0.817");
    EXPECT_EQ(rig.pacer.pauses(), 2);
    EXPECT_FALSE(rig.state.busy);
    EXPECT_TRUE(rig.state.finished);
}

TEST(CrawlDeals, ASinglePageIsReadOnce) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.pages.add(page_address(1), deal_page({deal("A1", "10", "1元/金")}, 1, 1));
    rig.run();
    EXPECT_EQ(rig.pages.requests(), std::vector<std::string>{page_address(1)});
    EXPECT_EQ(rig.c.deal.成交信息.row_count(), 1);
}

TEST(CrawlDeals, TheChosenIdentifiersMakeTheAddressAndMissingChoicesMeanAll) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.c.deal.游戏分区_大区_隐.append("7");
    rig.c.deal.游戏分区_大区_隐.select(0);
    rig.c.deal.商品类型_类型_隐.append("3");
    rig.c.deal.商品类型_类型_隐.select(0);
    rig.run();
    EXPECT_EQ(rig.pages.requests(),
              std::vector<std::string>{page_address(1, {"101", "7", "-1", "3"})});
}

TEST(CrawlDeals, WithoutAGameItWarnsAndLeavesTheRowsButNotTheTarget) {
    CrawlRig rig;
    rig.c.deal.成交信息.insert_row(0, "earlier");
    rig.c.deal.游戏列表_游戏名_显.append(gbk("星河"));
    rig.c.deal.游戏列表_游戏名_显.select(0);
    rig.run();
    ASSERT_EQ(rig.desktop.boxes().size(), 1u);
    EXPECT_EQ(utf8(rig.desktop.boxes()[0].text), "请选择你们要查询的游戏！");
    EXPECT_EQ(utf8(rig.desktop.boxes()[0].title), "警告");
    EXPECT_EQ(rig.c.deal.成交信息.row_count(), 1);
    EXPECT_EQ(utf8(rig.c.deal.查询目标.caption()), "星河>>>>>>");
    EXPECT_EQ(utf8(rig.c.状态.caption()), "正在查询，请等待.....");
    EXPECT_TRUE(rig.pages.requests().empty());
    EXPECT_FALSE(rig.state.busy);
    EXPECT_FALSE(rig.state.finished);
}

TEST(CrawlDeals, AFailedFirstPageSummarizesNothing) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.c.deal.成交信息.insert_row(0, "earlier");
    rig.run();
    EXPECT_EQ(rig.c.deal.成交信息.row_count(), 0);
    EXPECT_EQ(rig.figure_texts(), (std::vector<std::string>{" 笔", " 元", "", "", "", "", ""}));
    EXPECT_EQ(utf8(rig.c.状态.caption()), "查询完毕！（1 页读取失败，结果不完整）");
    EXPECT_EQ(rig.state.failed_pages, 1);
    EXPECT_TRUE(rig.state.finished);
}

TEST(CrawlDeals, AFailedLaterPageAddsNoRowsAndTheCountComesFromTheLastFooter) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.pages.add(page_address(1), deal_page({deal("A1", "1", "1元/金")}, 3, 240));
    rig.pages.add(page_address(3), deal_page({deal("C1", "2", "1元/金")}, 3, 161));
    rig.run();
    EXPECT_EQ(column_texts(rig.c.deal.成交信息, 1), (std::vector<std::string>{"C1", "A1"}));
    EXPECT_EQ(column_texts(rig.c.deal.成交信息, 0), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(utf8(rig.c.deal.标签_交易笔数.caption()), "161 笔");
    // The footer's count alone would pass the result off as whole.
    EXPECT_EQ(utf8(rig.c.状态.caption()), "查询完毕！（1 页读取失败，结果不完整）");
    EXPECT_EQ(rig.state.failed_pages, 1);
}

// Stopped before the summary sorts them, the value lists show their order: the crawl's first
// value on top, then the others from the latest read back.
TEST(CrawlDeals, TheValueListsHoldTheFirstValueOnTopThenTheLatestBack) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.pages.add(page_address(1),
                  deal_page({deal("A1", "1", "11元/金"), deal("A2", "2", "12元/金"),
                             deal("A3", "3", "13元/金")},
                            3, 7));
    rig.pages.add(page_address(2),
                  deal_page({deal("B1", "4", "21元/金"), deal("B2", "5", "22元/金")}, 3, 7));
    crawl_stopped_at(rig, page_address(3));
    EXPECT_EQ(column_texts(rig.c.deal.总合_隐, 0),
              (std::vector<std::string>{"1", "5", "4", "3", "2"}));
    EXPECT_EQ(column_texts(rig.c.deal.单价_隐, 0),
              (std::vector<std::string>{"11", "22", "21", "13", "12"}));
    EXPECT_EQ(column_texts(rig.c.deal.成交信息, 0),
              (std::vector<std::string>{"5", "4", "3", "2", "1"}));
}

TEST(CrawlDeals, AStopEndsTheCrawlWithoutASummaryAndReleasesIt) {
    CrawlRig rig;
    rig.choose_game("星河", "101");
    rig.pages.add(page_address(1), deal_page({deal("A1", "1", "1元/金")}, 3, 3));
    crawl_stopped_at(rig, page_address(2));
    EXPECT_EQ(rig.pages.requests().size(), 3u);
    EXPECT_NE(utf8(rig.c.状态.caption()), "查询完毕！");
    EXPECT_FALSE(rig.state.busy);
    EXPECT_FALSE(rig.state.finished);
}

// Three pages of the rig's game, as a fixture.
void add_three_pages(CrawlRig& rig) {
    rig.choose_game("星河", "101");
    rig.pages.add(page_address(1),
                  deal_page({deal("A1", "1", "11元/金"), deal("A2", "2", "12元/金")}, 3, 5));
    rig.pages.add(page_address(2), deal_page({deal("B1", "4", "21元/金")}, 3, 5));
    rig.pages.add(page_address(3),
                  deal_page({deal("C1", "5", "31元/金"), deal("C2", "6", "32元/金")}, 3, 5));
}

// Which page was asked for ahead, and how many deal rows were written when it was.
using AskedAhead = std::vector<std::pair<std::string, int>>;

// Crawls the rig's pages, pausing through `pacer`, with a page starter that records what it is
// asked, each page read from the fixture when taken; `stop_when_asked` asks for a stop as that
// page is asked for.
AskedAhead crawl_asking_ahead(CrawlRig& rig, ui::Pacer& pacer,
                              const std::string& stop_when_asked = {}) {
    AskedAhead asked;
    std::stop_source stop;
    const PageReader fixture = rig.pages.reader();
    DealCrawlEnvironment environment{kHost, fixture,          rig.desktop,
                                     pacer, stop.get_token(), [] { return kFinishedAt; }};
    environment.start_page = [&](const std::string& address, std::stop_token token) {
        asked.emplace_back(address, rig.c.deal.成交信息.row_count());
        if (address == stop_when_asked) {
            stop.request_stop();
        }
        return ui::PendingPage([&fixture, address, token] { return fixture(address, token); });
    };
    rig.state.claim();
    crawl_deals(rig.crawl(), rig.state, environment);
    return asked;
}

// With no pause between pages, the next page is asked for before the page in hand is written
// and read after it; the server sees the same requests and the lists end the same.
TEST(CrawlDeals, WithoutPausesTheNextPageIsAskedForWhileThePageInHandIsWritten) {
    CrawlRig in_turn;
    add_three_pages(in_turn);
    in_turn.run();
    CrawlRig ahead;
    add_three_pages(ahead);
    EXPECT_EQ(crawl_asking_ahead(ahead, ahead.pacer),
              (AskedAhead{{page_address(2), 0}, {page_address(3), 2}}));
    EXPECT_EQ(ahead.pages.requests(), in_turn.pages.requests());
    EXPECT_EQ(ahead.c.deal.成交信息.rows(), in_turn.c.deal.成交信息.rows());
    EXPECT_EQ(ahead.c.deal.总合_隐.rows(), in_turn.c.deal.总合_隐.rows());
    EXPECT_EQ(ahead.figure_texts(), in_turn.figure_texts());
    EXPECT_EQ(utf8(ahead.c.状态.caption()), "查询完毕！");
}

// Pauses that keep requests apart come before each request, never after an early one.
TEST(CrawlDeals, WithPausesEveryPageIsAskedForInItsTurn) {
    CrawlRig rig;
    add_three_pages(rig);
    ui::ScaledPacer short_pauses(0.001);
    EXPECT_EQ(crawl_asking_ahead(rig, short_pauses), AskedAhead{});
    EXPECT_EQ(short_pauses.pauses(), 3);
    EXPECT_EQ(column_texts(rig.c.deal.成交信息, 1),
              (std::vector<std::string>{"C1", "C2", "B1", "A1", "A2"}));
}

// A stop while the next page is on its way: the page in hand is written, the next never read.
TEST(CrawlDeals, AStopWhileTheNextPageIsOnItsWayKeepsThePageInHand) {
    CrawlRig rig;
    add_three_pages(rig);
    crawl_asking_ahead(rig, rig.pacer, page_address(3));
    EXPECT_EQ(rig.pages.requests(),
              (std::vector<std::string>{page_address(1), page_address(1), page_address(2)}));
    EXPECT_EQ(column_texts(rig.c.deal.成交信息, 1), (std::vector<std::string>{"B1", "A1", "A2"}));
    EXPECT_FALSE(rig.state.busy);
    EXPECT_FALSE(rig.state.finished);
}

}  // namespace
}  // namespace quvolo::testing
