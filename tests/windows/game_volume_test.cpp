/*
 * Tests measure_game_volume, which reads a game's deal pages, sums their prices and reports an
 * outcome, against a fixture web that records every address it reads. Parameterised cases give the
 * prices of each page, the deal count in the footer and the pages that go unanswered. They check
 * the outcome, the total, the count and the number of reads. Other tests check the exact order of
 * reads, a pause after each page, the two address schemes, a run stopped before it starts, and
 * that a scan writes each deal to the history store once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "batch_fixtures.h"
#include "history/day_number.h"
#include "history/history_store.h"
#include "temporary_path.h"
#include "windows/game_volume.h"

namespace quvolo::testing {
namespace {

using Outcome = GameVolume::Outcome;

// The prices of each page of one game, as the marketplace would serve them.
struct VolumeCase {
    std::string name;
    std::vector<std::vector<std::string>> pages;  // prices per page (UTF-8)
    int total_deals;                              // the count the footer prints
    Outcome outcome;
    // Expected total as UTF-8 text, empty when the outcome gives no figure.
    std::string total;
    std::string count;
    // Expected number of reads of the fixture web.
    int requests;
    std::vector<int> unreadable_pages = {};  // 1-based pages answered with nothing
};

class MeasureGameVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MeasureGameVolume, SumsEveryPriceOfEveryPage) {
    const VolumeCase& param = GetParam();
    FixtureWeb web;
    const GameVolumeAddresses addresses = all_volumes_addresses(kHost, "101");
    const int pages = static_cast<int>(param.pages.size());
    if (pages == 0) {
        // With no pages the first page is still served, empty, so the one read finds a page with
        // no deals instead of nothing.
        web.serve(addresses.first_page, deal_page({}, 0, 0));
    }
    for (int p = 1; p <= pages; ++p) {
        std::vector<FixtureDeal> deals;
        for (const std::string& price : param.pages[p - 1]) {
            deals.push_back(deal("D", price, "1元/金"));
        }
        const std::string page = deal_page(deals, pages, param.total_deals);
        // An unreadable page is simply not served, so its read returns nothing.
        if (std::ranges::find(param.unreadable_pages, p) != param.unreadable_pages.end()) {
            continue;
        }
        web.serve(p == 1 ? addresses.first_page : addresses.later_page(p), page);
        // With more than one page, page one is also served at later_page(1): the scan reads page
        // one at first_page and again there, so three pages take four reads.
        if (p == 1 && pages > 1) {
            web.serve(addresses.later_page(1), page);
        }
    }
    // The working list receives the deals' rows as the scan goes.
    ui::MemoryReportList working({{"1", 50}});
    ui::ScaledPacer pacer(0);
    ScanRun run;
    const GameVolume volume = measure_game_volume(addresses, working, {web, pacer, run});

    EXPECT_EQ(volume.outcome, param.outcome);
    EXPECT_EQ(utf8(volume.total), param.total);
    EXPECT_EQ(utf8(volume.count), param.count);
    EXPECT_EQ(static_cast<int>(web.reads().size()), param.requests);
}

// The count comes from the footer, not from the prices: three one-price pages report "163".
// Separators are dropped, so "1,200" + "35.5" gives 1235.5, and whole sums print without a point.
// A missing second page stops the scan after 3 reads.
const VolumeCase kVolumeCases[] = {
    {"OnePageOneRequest", {{"1,200", "35.5"}}, 2, Outcome::traded, "1235.5", "2", 1},
    {"WholeSumsWithoutPoint", {{"100", "200"}}, 2, Outcome::traded, "300", "2", 1},
    {"ThreePagesFourRequests", {{"1"}, {"2"}, {"3.25"}}, 163, Outcome::traded, "6.25", "163", 4},
    {"NoPriceItemIsNoDeal", {{"", ""}}, 2, Outcome::no_deals, "", "", 1},
    {"NoPagesIsNoDeal", {}, 0, Outcome::no_deals, "", "", 1},
    // Each addition is rounded to 13 digits: 1e12 + 0.4 stays 1e12, twice.
    {"RunningTotalOfThirteenDigits",
     {{"1000000000000", "0.4", "0.4"}},
     3,
     Outcome::traded,
     "1000000000000",
     "3",
     1},
    {"FirstPageUnreadable", {{"5"}}, 1, Outcome::unreadable, "", "", 1, {1}},
    {"LaterPageUnreadable", {{"5"}, {"6"}}, 90, Outcome::unreadable, "", "", 3, {2}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MeasureGameVolume, ::testing::ValuesIn(kVolumeCases),
                         [](const auto& info) { return info.param.name; });

// Page one is read at first_page, again at later_page(1), then page 2 follows. Its deal counts
// once, so the total is 1 + 2 = 3 with two pauses, one per page, and working holds "1" and "2".
TEST(MeasureGameVolumeRequests, ReadPageOneTwiceAndPauseAfterEachPage) {
    FixtureWeb web;
    const GameVolumeAddresses addresses = test_list_addresses(kHost, "7");
    web.serve(addresses.first_page, deal_page({deal("D", "1", "1元/金")}, 2, 81));
    web.serve(addresses.later_page(1), deal_page({deal("D", "1", "1元/金")}, 2, 81));
    web.serve(addresses.later_page(2), deal_page({deal("D", "2", "1元/金")}, 2, 81));
    ui::MemoryReportList working({{"1", 50}});
    ui::ScaledPacer pacer(0);
    ScanRun run;
    const GameVolume volume = measure_game_volume(addresses, working, {web, pacer, run});
    EXPECT_EQ(web.reads(),
              (std::vector<std::string>{
                  "http://trade.test/list/ViewLastestDealList.aspx?ts=consignment&offerid=&gm=7"
                  "&raceid=-1&ga=-1&gs=-1&bt=-1&sort=-1&section=-1_-1&pg=1&ps=80",
                  "http://trade.test/list/viewlastestdeallist.aspx?ts=-1&offerid=&gm=7&raceid=-1"
                  "&ga=-1&gs=-1&bt=-1&sort=LastRefresh_DESC&section=-1_-1&pg=1&ps=80",
                  "http://trade.test/list/viewlastestdeallist.aspx?ts=-1&offerid=&gm=7&raceid=-1"
                  "&ga=-1&gs=-1&bt=-1&sort=LastRefresh_DESC&section=-1_-1&pg=2&ps=80"}));
    EXPECT_EQ(volume.total, "3");
    EXPECT_EQ(pacer.pauses(), 2);
    EXPECT_EQ(column_texts(working, 0), (std::vector<std::string>{"1", "2"}));
}

TEST(MeasureGameVolumeRequests, TheMarketplaceWideAddressesSwapTheSorts) {
    // Compared with test_list_addresses, the sort values of the first and later pages trade places
    // here.
    const GameVolumeAddresses addresses = all_volumes_addresses(kHost, "9");
    EXPECT_EQ(addresses.first_page,
              "http://trade.test/list/viewlastestdeallist.aspx?ts=-1&offerid=&gm=9&raceid=-1"
              "&ga=-1&gs=-1&bt=-1&sort=LastRefresh_DESC&section=-1_-1&pg=1&ps=80");
    EXPECT_EQ(addresses.later_page(12),
              "http://trade.test/list/viewlastestdeallist.aspx?ts=-1&offerid=&gm=9&raceid=-1"
              "&ga=-1&gs=-1&bt=-1&sort=-1&section=-1_-1&pg=12&ps=80");
}

TEST(MeasureGameVolumeRequests, AStoppedRunMakesNoRequestAndSaysSo) {
    FixtureWeb web;
    ui::MemoryReportList working({{"1", 50}});
    ui::ScaledPacer pacer(0);
    ScanRun run;
    // The run is stopped before the measurement begins, so nothing may be read.
    run.stop_silently();
    const GameVolume volume =
        measure_game_volume(all_volumes_addresses(kHost, "1"), working, {web, pacer, run});
    EXPECT_EQ(volume.outcome, Outcome::stopped);
    EXPECT_TRUE(web.reads().empty());
}

}  // namespace
}  // namespace quvolo::testing

namespace quvolo::testing {
namespace {

// Every page a scan reads goes to the history, the first page's second read kept once.
TEST(GameVolumeHistory, AScanKeepsEachDealOfEveryPageOnce) {
    FixtureWeb web;
    const GameVolumeAddresses addresses = all_volumes_addresses(kHost, "101");
    std::vector<std::string> pages;
    for (int p = 1; p <= 3; ++p) {
        std::vector<FixtureDeal> deals;
        for (int d = 0; d < 2; ++d) {
            // Prices 10p + d give 10, 11, 20, 21, 30 and 31, which sum to 123. Each deal has its
            // own detail address, so repeated reads of the same deal can be told apart.
            deals.push_back(deal("D", std::to_string(10 * p + d), "1元/金"));
            deals.back().address =
                "http://t/detail/" + std::to_string(p) + "-" + std::to_string(d) + ".shtml";
        }
        pages.push_back(deal_page(deals, 3, 6));
    }
    // Page one is served at both of its addresses, so it is read twice but must be stored once,
    // giving 6 deals.
    web.serve(addresses.first_page, pages[0]);
    for (int p = 1; p <= 3; ++p) {
        web.serve(addresses.later_page(p), pages[p - 1]);
    }
    const std::filesystem::path file = temporary_path("volume-history.sqlite");
    // Removing the file first starts the store empty.
    std::filesystem::remove(file);
    {
        history::HistoryStore store(file);
        history::HistoryRecorder recorder(store, nullptr);
        ui::MemoryReportList working({{"1", 50}});
        ui::ScaledPacer pacer(0);
        ScanRun run;
        measure_game_volume(addresses, working, {web, pacer, run, &recorder});
        // The flush makes the recorded deals reach the store before the query.
        recorder.flush();
        history::Target game;
        game.game = "101";
        std::string error;
        const auto figures = store.figures(game, 1, history::day_number(2024, 1, 5), error);
        ASSERT_TRUE(figures) << error;
        EXPECT_EQ(figures->window.deals, 6);
        EXPECT_DOUBLE_EQ(figures->window.sum, 10 + 11 + 20 + 21 + 30 + 31);
    }
    // The block has closed the store; this also deletes the -wal and -shm files that sit beside
    // the database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
}

}  // namespace
}  // namespace quvolo::testing
