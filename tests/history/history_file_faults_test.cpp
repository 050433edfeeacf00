/*
 * Checks how HistoryStore handles files it cannot use as they are. A version-one layout is
 * migrated with its deals kept, and a file marked with a higher version is refused and left
 * untouched. A write lock held by another connection fails the store's write quickly while reads
 * still answer. Garbage or foreign tables give an error message instead of a crash. RawConnection
 * opens the same file beside the store to build layouts by hand and to inspect the result through
 * single-number queries.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "history/day_number.h"
#include "history/history_recorder.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "history_fixtures.h"

namespace quvolo {
namespace {

using history::HistoryStore;
using testing::deal_on;
using testing::HistoryFile;
using testing::whole_game;

const history::DayNumber kToday = history::day_number(2025, 5, 14);

// A raw connection of the test's own, beside the store's.
class RawConnection {
  public:
    explicit RawConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    }
    ~RawConnection() { sqlite3_close(db_); }
    void run(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    // Returns the first column of the first row, or -1 when the statement yields no row.
    long long number(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        const long long value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
};

TEST(HistoryMigration, AVersionOneFileIsBroughtToTheCurrentVersionWithItsDeals) {
    HistoryFile file("history-v1");
    {
        // The layout the first release wrote, made by hand.
        RawConnection v1(file.path());
        // Two deals on the same day with unit prices 3 and 1, marked as version 1.
        v1.run(R"sql(
CREATE TABLE deals(address TEXT PRIMARY KEY, game TEXT NOT NULL, area TEXT NOT NULL,
    server TEXT NOT NULL, type TEXT NOT NULL, game_name TEXT NOT NULL, area_name TEXT NOT NULL,
    server_name TEXT NOT NULL, type_name TEXT NOT NULL, title TEXT NOT NULL, price REAL NOT NULL,
    unit_price REAL, time TEXT NOT NULL, day INTEGER NOT NULL);
CREATE INDEX deals_by_game_day ON deals(game, day);
CREATE TABLE offer_reads(id INTEGER PRIMARY KEY, game TEXT NOT NULL, area TEXT NOT NULL,
    server TEXT NOT NULL, type TEXT NOT NULL, game_name TEXT NOT NULL, area_name TEXT NOT NULL,
    server_name TEXT NOT NULL, type_name TEXT NOT NULL, read_at TEXT NOT NULL);
CREATE TABLE offers(read_id INTEGER NOT NULL REFERENCES offer_reads(id), address TEXT NOT NULL,
    title TEXT NOT NULL, price REAL NOT NULL, unit_price REAL);
INSERT INTO deals VALUES('old-1', 'g1', '-1', '-1', '-1', '游戏g1', '东区', '一服', '金币',
    '旧的', 30, 3, '2025-05-13 12:00:00', 20221);
INSERT INTO deals VALUES('old-2', 'g1', '-1', '-1', '-1', '游戏g1', '东区', '一服', '金币',
    '旧的', 10, 1, '2025-05-13 11:00:00', 20221);
PRAGMA user_version = 1;
)sql");
    }
    // The hand-written rows store their day as a number; this checks that it matches day_number
    // for the day before kToday, so the window below counts them.
    ASSERT_EQ(history::day_number(2025, 5, 13), 20221);
    HistoryStore store(file.path());
    std::string error;
    const auto figures = store.figures(whole_game(), 7, kToday, error);
    ASSERT_TRUE(figures) << error;
    ASSERT_EQ(figures->days.size(), 1u);
    EXPECT_EQ(figures->days[0].deals, 2);
    // With an even count the median is the mean of the two middle unit prices: (1 + 3) / 2 = 2.
    EXPECT_DOUBLE_EQ(*figures->days[0].median, 2.0);
    // old-1 is written again with the same data, so adding "new" brings the count to 3, not 4.
    ASSERT_TRUE(store.write_deals(
        {deal_on(kToday - 1, "old-1", 30, 3.0), deal_on(kToday, "new", 5, 5.0)}, error))
        << error;

    RawConnection check(file.path());
    // After migration the file carries the current version, the old index is gone and
    // deals_for_figures exists.
    EXPECT_EQ(check.number("PRAGMA user_version"), history::kHistorySchemaVersion);
    EXPECT_EQ(check.number("SELECT count(*) FROM sqlite_master WHERE name = 'deals_for_figures'"),
              1);
    EXPECT_EQ(check.number("SELECT count(*) FROM sqlite_master WHERE name = 'deals_by_game_day'"),
              0);
    EXPECT_EQ(check.number("SELECT count(*) FROM deals"), 3);
}

TEST(HistoryMigration, AFileOfANewerProgramIsRefusedAndLeftAlone) {
    HistoryFile file("history-newer");
    RawConnection newer(file.path());
    // A version above the one this program writes.
    newer.run("CREATE TABLE future(x); PRAGMA user_version = 9;");
    HistoryStore store(file.path());
    std::string error;
    EXPECT_FALSE(store.write_deals({deal_on(kToday, "a", 1, 1.0)}, error));
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
    EXPECT_EQ(newer.number("PRAGMA user_version"), 9);
    // No deals table was created, so the refused file was not changed.
    EXPECT_EQ(newer.number("SELECT count(*) FROM sqlite_master WHERE name = 'deals'"), 0);
}

TEST(HistoryFaults, ALockedFileFailsTheWriteQuicklyAndTheFiguresStillAnswer) {
    HistoryFile file("history-locked");
    HistoryStore store(file.path());
    std::string error;
    ASSERT_TRUE(store.write_deals({deal_on(kToday, "a", 1, 1.0)}, error)) << error;
    RawConnection other(file.path());
    other.run("BEGIN IMMEDIATE");  // holds the file's write lock
    // The write fails instead of waiting out the other connection's lock, and the message says
    // "locked".
    EXPECT_FALSE(store.write_deals({deal_on(kToday, "b", 1, 1.0)}, error));
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    // Reading still works while another connection holds only the write lock.
    const auto figures = store.figures(whole_game(), 1, kToday, error);
    ASSERT_TRUE(figures) << error;
    // Only "a" is counted; the refused "b" was never written.
    EXPECT_EQ(figures->window.deals, 1);
    other.run("COMMIT");
    // Once COMMIT releases the lock, the same write succeeds, so the earlier failure left the
    // store usable.
    EXPECT_TRUE(store.write_deals({deal_on(kToday, "b", 1, 1.0)}, error)) << error;
}

TEST(HistoryFaults, ACorruptFileFailsWritesAndReadsWithAMessageAndNoCrash) {
    HistoryFile file("history-corrupt");
    {
        std::ofstream garbage(file.path(), std::ios::binary);
        for (int i = 0; i < 2000; ++i) {
            // 2000 copies of a 22-byte phrase, about 44000 bytes with no SQLite header. The
            // expected error text is SQLite's wording for such a file.
            garbage << "not a database at all ";
        }
    }
    HistoryStore store(file.path());
    std::string error;
    EXPECT_FALSE(store.write_deals({deal_on(kToday, "a", 1, 1.0)}, error));
    EXPECT_NE(error.find("not a database"), std::string::npos) << error;
    error.clear();
    // Reading the figures fails too and also gives a message.
    EXPECT_FALSE(store.figures(whole_game(), 7, kToday, error));
    EXPECT_FALSE(error.empty());
}

TEST(HistoryFaults, AFileOfOurVersionWithTablesNotOursFailsWithAMessage) {
    // Another program's file, or one an unfinished version of this one made.
    HistoryFile file("history-foreign");
    {
        RawConnection foreign(file.path());
        // Version 2 passes the version check, so the refusal has to come from the tables; the
        // message mentions "place".
        foreign.run(
            "CREATE TABLE deals(address TEXT PRIMARY KEY, game TEXT); "
            "PRAGMA user_version = 2;");
    }
    HistoryStore store(file.path());
    std::string error;
    EXPECT_FALSE(store.write_deals({deal_on(kToday, "a", 1, 1.0)}, error));
    EXPECT_NE(error.find("place"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(store.figures(whole_game(), 7, kToday, error));
    EXPECT_FALSE(error.empty());
}

// A file of our version whose places are ours but whose deals lack the key a write relies on
// (a layout an unfinished version of this program wrote): the place is stored before the deal's
// statement runs, and the failure must still say why the deal's could not be made.
TEST(HistoryFaults, AStatementThatCannotBeMadeSaysWhyAfterOthersHaveRun) {
    HistoryFile file("history-keyless");
    {
        RawConnection keyless(file.path());
        // The places table matches, but the deals table's keys differ from what the write expects.
        keyless.run(R"sql(
CREATE TABLE places(id INTEGER PRIMARY KEY,
    game TEXT NOT NULL, area TEXT NOT NULL, server TEXT NOT NULL, type TEXT NOT NULL,
    game_name TEXT NOT NULL, area_name TEXT NOT NULL, server_name TEXT NOT NULL,
    type_name TEXT NOT NULL, known INTEGER NOT NULL,
    UNIQUE(game, area, server, type, game_name, area_name, server_name, type_name));
CREATE TABLE deals(address TEXT PRIMARY KEY, game TEXT NOT NULL, title TEXT NOT NULL,
    price REAL NOT NULL, unit_price REAL, time TEXT NOT NULL, day INTEGER NOT NULL,
    place INTEGER NOT NULL DEFAULT 0);
PRAGMA user_version = 2;
)sql");
    }
    HistoryStore store(file.path());
    std::string error;
    EXPECT_FALSE(store.write_deals({deal_on(kToday, "a", 1, 1.0)}, error));
    // SQLite gives ON CONFLICT wording when an upsert's conflict target matches no unique key. The
    // message must carry that reason even though the place statement already ran.
    EXPECT_NE(error.find("ON CONFLICT"), std::string::npos) << error;
}

}  // namespace
}  // namespace quvolo
