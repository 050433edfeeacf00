/*
 * Tests the SQLite-backed price history by writing deal records through HistoryStore and reading
 * back per-day and whole-window figures for a target. Each test opens a fresh store on its own
 * HistoryFile, writes with write_deals, then reads with figures, games_named or ids_named. The
 * shared kToday anchors every window, so deal days are set relative to it. The last test opens the
 * database file directly with sqlite3 to count the offer rows that write_offers stored.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "history/day_number.h"
#include "history/history_store.h"
#include "history_fixtures.h"

namespace quvolo {
namespace {

using history::DayFigures;
using history::DayNumber;
using history::HistoryStore;
using history::Target;
using testing::deal_on;
using testing::HistoryFile;
using testing::whole_game;

const DayNumber kToday = history::day_number(2025, 5, 14);

// Uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function. On a failed read it
// returns empty figures, so the calling test goes on and fails on its own checks.
history::HistoryFigures read_figures(HistoryStore& store, const Target& target, int days = 90) {
    std::string error;
    const auto figures = store.figures(target, days, kToday, error);
    EXPECT_TRUE(figures) << error;
    return figures.value_or(history::HistoryFigures{});
}

// The ASSERT here only leaves this helper, not the calling test, so a failed write shows as this
// failure followed by whatever the reads then find.
void write(HistoryStore& store, const std::vector<history::DealRecord>& deals) {
    std::string error;
    ASSERT_TRUE(store.write_deals(deals, error)) << error;
}

struct DayCase {
    const char* name;
    // An empty unit price stands for a deal that counts toward deals and sum but not toward the
    // price percentiles.
    std::vector<std::pair<double, std::optional<double>>> deals;  // price, unit price
    DayFigures expected;
};

TEST(HistoryFigures, OneDaysFiguresInterpolateBetweenClosestRanks) {
    const std::optional<double> none;
    // Expected percentiles are linear between the ranks either side of (n-1)·p on the sorted unit
    // prices. For example, with 1,2,3,4 the p10 rank is 0.3, which gives 1 + 0.3·(2-1) = 1.3, and
    // the median rank is 1.5, which gives 2.5. With eleven values, 10·0.1 = 1 lands exactly on
    // rank 1.
    const DayCase cases[] = {
        {"one deal", {{50, 5.0}}, {kToday, 1, 50, 5.0, 5.0, 5.0, 5.0, 5.0}},
        {"even count: median between the middle two",
         {{10, 4.0}, {20, 1.0}, {30, 3.0}, {40, 2.0}},
         {kToday, 4, 100, 1.0, 1.3, 2.5, 3.7, 4.0}},
        {"two deals", {{1, 20.0}, {1, 10.0}}, {kToday, 2, 2, 10.0, 11.0, 15.0, 19.0, 20.0}},
        {"odd count out of order",
         {{5, 0.3}, {5, 0.1}, {5, 0.2}},
         {kToday, 3, 15, 0.1, 0.12, 0.2, 0.28, 0.3}},
        {"eleven deals: p10 and p90 fall on ranks",
         {{1, 10.0},
          {1, 9.0},
          {1, 8.0},
          {1, 7.0},
          {1, 6.0},
          {1, 5.0},
          {1, 4.0},
          {1, 3.0},
          {1, 2.0},
          {1, 1.0},
          {1, 0.0}},
         {kToday, 11, 11, 0.0, 1.0, 5.0, 9.0, 10.0}},
        {"deals without a unit price count, not in the price figures",
         {{7, none}, {3, 2.0}, {5, none}},
         {kToday, 3, 15, 2.0, 2.0, 2.0, 2.0, 2.0}},
        {"no unit price at all", {{7, none}}, {kToday, 1, 7, none, none, none, none, none}},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file for each case keeps one case's deals out of the next case's day.
        HistoryFile file("history-day-figures");
        HistoryStore store(file.path());
        std::vector<history::DealRecord> deals;
        for (const auto& [price, unit] : c.deals) {
            // Each deal gets a distinct address ("d0", "d1", …) so none is merged as a duplicate
            // of another.
            deals.push_back(deal_on(kToday, "d" + std::to_string(deals.size()), price, unit));
        }
        write(store, deals);
        const auto figures = read_figures(store, whole_game(), 1);
        ASSERT_EQ(figures.days.size(), 1u);
        const DayFigures& day = figures.days[0];
        EXPECT_EQ(day.day, c.expected.day);
        EXPECT_EQ(day.deals, c.expected.deals);
        EXPECT_DOUBLE_EQ(day.sum, c.expected.sum);
        // ASSERT inside the lambda only returns from the lambda, so a presence mismatch on one
        // figure still lets the other figures be compared.
        const auto near = [](std::optional<double> got, std::optional<double> want) {
            ASSERT_EQ(got.has_value(), want.has_value());
            if (want) {
                EXPECT_NEAR(*got, *want, 1e-9);
            }
        };
        near(day.min, c.expected.min);
        near(day.p10, c.expected.p10);
        near(day.median, c.expected.median);
        near(day.p90, c.expected.p90);
        near(day.max, c.expected.max);
    }
}

TEST(HistoryFigures, DaysOfTheWindowOldestFirstWithTheWindowsFigures) {
    HistoryFile file("history-window");
    HistoryStore store(file.path());
    // With a 7-day window the kept days run from kToday-6 to kToday. That keeps a, b, c and d: 4
    // deals with a sum of 10+20+30+40 = 100.
    write(store,
          {deal_on(kToday, "a", 10, 1.0), deal_on(kToday - 2, "b", 20, 2.0),
           deal_on(kToday - 2, "c", 30, 4.0), deal_on(kToday - 6, "d", 40, 3.0),
           // outside a 7-day window: one day too old, and a day after "today"
           deal_on(kToday - 7, "old", 1000, 100.0), deal_on(kToday + 1, "new", 1000, 100.0)});
    const auto figures = read_figures(store, whole_game(), 7);
    ASSERT_EQ(figures.days.size(), 3u);
    EXPECT_EQ(figures.days[0].day, kToday - 6);
    EXPECT_EQ(figures.days[1].day, kToday - 2);
    EXPECT_EQ(figures.days[1].deals, 2);
    // Day kToday-2 holds units 2.0 and 4.0, so its median is 3.0.
    EXPECT_EQ(*figures.days[1].median, 3.0);
    EXPECT_EQ(figures.days[2].day, kToday);
    EXPECT_EQ(figures.window.days, 7);
    EXPECT_EQ(figures.window.deals, 4);
    // deals_per_day divides by the window's 7 days, not by the 3 days that had deals.
    EXPECT_DOUBLE_EQ(figures.window.deals_per_day, 4.0 / 7);
    EXPECT_DOUBLE_EQ(figures.window.sum, 100);
    EXPECT_DOUBLE_EQ(*figures.window.min, 1.0);
    // The window's units 1, 2, 4 and 3 sort to 1, 2, 3, 4, which gives a median of 2.5.
    EXPECT_DOUBLE_EQ(*figures.window.median, 2.5);
    EXPECT_DOUBLE_EQ(*figures.window.max, 4.0);
}

TEST(HistoryFigures, EmptyHistoryGivesNoDaysAndEmptyPriceFigures) {
    HistoryFile file("history-empty");
    HistoryStore store(file.path());
    const auto figures = read_figures(store, whole_game(), 30);
    EXPECT_TRUE(figures.days.empty());
    EXPECT_EQ(figures.window.deals, 0);
    EXPECT_FALSE(figures.window.median);
}

// The area id "-1" marks a deal read from an open query that covered every area, identified only
// by the area's name.
Target area_target(const std::string& id, const std::string& name) {
    Target target = whole_game();
    target.area = id;
    target.area_name = name;
    return target;
}

TEST(HistoryTargets, AreaMatchesByIdentifierOrByTheNameOfAnOpenQuery) {
    HistoryFile file("history-targets");
    HistoryStore store(file.path());
    write(store, {deal_on(kToday, "read-for-a1", 1, 1.0, area_target("a1", "东区")),
                  deal_on(kToday, "open-east", 1, 1.0, area_target("-1", "东区")),
                  deal_on(kToday, "open-west", 1, 1.0, area_target("-1", "西区")),
                  deal_on(kToday, "read-for-a2", 1, 1.0, area_target("a2", "东区")),
                  deal_on(kToday, "other-game", 1, 1.0, whole_game("g2"))});
    const struct {
        Target target;
        std::int64_t deals;
    } cases[] = {
        {whole_game(), 4},
        {area_target("a1", "东区"), 2},  // its own deal and the open query's east deal
        {area_target("a2", "东区"), 2},  // a name shared by two areas matches both open ones
        {area_target("a1", ""), 1},      // without a name only the identifier counts
        {area_target("", "西区"), 1},    // a name the history has no identifier for
        {area_target("a9", "北区"), 0},
        {whole_game("g2"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.area + " " + c.target.area_name + " " + c.target.game);
        // One day is enough here because every deal is on kToday.
        EXPECT_EQ(read_figures(store, c.target, 1).window.deals, c.deals);
    }
}

TEST(HistoryDeals, ADealReadTwiceIsKeptOnceAndANarrowerReadFillsItsArea) {
    HistoryFile file("history-dedup");
    HistoryStore store(file.path());
    // x first comes from an open east query. The narrower a1 read then assigns its area, and a
    // later open read of x must neither add a row nor undo the a1 area.
    write(store, {deal_on(kToday, "x", 10, 1.0, area_target("-1", "东区")),
                  deal_on(kToday, "y", 10, 1.0, area_target("-1", "西区"))});
    write(store, {deal_on(kToday, "x", 10, 1.0, area_target("a1", "东区"))});
    write(store, {deal_on(kToday, "x", 10, 1.0, area_target("-1", "东区"))});
    EXPECT_EQ(read_figures(store, whole_game(), 1).window.deals, 2);
    EXPECT_EQ(read_figures(store, area_target("a1", ""), 1).window.deals, 1);
}

TEST(HistoryDeals, ADealWithoutAnAddressIsNotKept) {
    HistoryFile file("history-no-address");
    HistoryStore store(file.path());
    // The deal with the empty address is dropped, while "z" on the same day is kept.
    write(store, {deal_on(kToday, "", 10, 1.0), deal_on(kToday, "z", 10, 1.0)});
    EXPECT_EQ(read_figures(store, whole_game(), 1).window.deals, 1);
}

TEST(HistoryNames, GamesAndAreasAreFoundByTheirNames) {
    HistoryFile file("history-names");
    HistoryStore store(file.path());
    write(store, {deal_on(kToday, "1", 1, 1.0, area_target("a1", "东区")),
                  deal_on(kToday, "2", 1, 1.0, area_target("-1", "西区"))});
    std::string error;
    const auto games = store.games_named("游戏g1", error);
    ASSERT_TRUE(games) << error;
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ((*games)[0].id, "g1");
    const auto east = store.ids_named("g1", HistoryStore::Level::area, "东区", error);
    ASSERT_TRUE(east && east->size() == 1u);
    EXPECT_EQ((*east)[0].id, "a1");
    // West was only seen through an open query with id "-1", so the history has no area id for
    // that name.
    const auto west = store.ids_named("g1", HistoryStore::Level::area, "西区", error);
    ASSERT_TRUE(west);
    EXPECT_TRUE(west->empty());
}

TEST(HistoryOffers, AnOfferListIsKeptWithItsReadTime) {
    HistoryFile file("history-offers");
    HistoryStore store(file.path());
    history::OfferSnapshot snapshot{
        whole_game(),
        "2025-05-14 08:00:00",
        {{"http://h/1", "金币", 100, 0.5}, {"http://h/2", "号", 9, {}}}};
    std::string error;
    ASSERT_TRUE(store.write_offers(snapshot, error)) << error;
    // Writing the same snapshot twice is expected to add a second read rather than replace the
    // first. The query below therefore finds 4 offers over 2 reads, with one missing unit price
    // from each read.
    ASSERT_TRUE(store.write_offers(snapshot, error)) << error;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT count(*), count(DISTINCT read_id), sum(unit_price IS NULL) FROM offers "
        "JOIN offer_reads ON offer_reads.id = read_id "
        "WHERE read_at = '2025-05-14 08:00:00'",
        -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 4);
    EXPECT_EQ(sqlite3_column_int(count, 1), 2);
    EXPECT_EQ(sqlite3_column_int(count, 2), 2);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

}  // namespace
}  // namespace quvolo
