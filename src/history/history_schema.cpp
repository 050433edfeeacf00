#include "history/history_schema.h"

#include <array>
#include <string_view>

namespace quvolo::history {
namespace {

// Step i brings version i to version i + 1.
constexpr std::array<std::string_view, kHistorySchemaVersion> kSteps{
    // 0 → 1: deals kept once per deal page, offer lists kept per read.
    R"sql(
CREATE TABLE deals(
    address TEXT PRIMARY KEY,
    game TEXT NOT NULL, area TEXT NOT NULL, server TEXT NOT NULL, type TEXT NOT NULL,
    game_name TEXT NOT NULL, area_name TEXT NOT NULL, server_name TEXT NOT NULL,
    type_name TEXT NOT NULL,
    title TEXT NOT NULL, price REAL NOT NULL, unit_price REAL,
    time TEXT NOT NULL, day INTEGER NOT NULL);
CREATE INDEX deals_by_game_day ON deals(game, day);
CREATE TABLE offer_reads(
    id INTEGER PRIMARY KEY,
    game TEXT NOT NULL, area TEXT NOT NULL, server TEXT NOT NULL, type TEXT NOT NULL,
    game_name TEXT NOT NULL, area_name TEXT NOT NULL, server_name TEXT NOT NULL,
    type_name TEXT NOT NULL,
    read_at TEXT NOT NULL);
CREATE TABLE offers(
    read_id INTEGER NOT NULL REFERENCES offer_reads(id),
    address TEXT NOT NULL, title TEXT NOT NULL, price REAL NOT NULL, unit_price REAL);
)sql",
    // 1 → 2: a deal's identifiers and names move to a table of places, one row for each
    // combination read, and the deal names its place. The figures of a target then read one
    // narrow index (a game's day range, the places filtered inside it) instead of a table
    // lookup per deal. A deal is unique by game, day, time and address, which its address
    // alone decides: a page's deals, read newest first, land side by side in a few pages of
    // that index instead of one page each. `known` counts the identifiers a place knows: a
    // narrower read of a deal moves it there.
    R"sql(
CREATE TABLE places(
    id INTEGER PRIMARY KEY,
    game TEXT NOT NULL, area TEXT NOT NULL, server TEXT NOT NULL, type TEXT NOT NULL,
    game_name TEXT NOT NULL, area_name TEXT NOT NULL, server_name TEXT NOT NULL,
    type_name TEXT NOT NULL, known INTEGER NOT NULL,
    UNIQUE(game, area, server, type, game_name, area_name, server_name, type_name));
INSERT INTO places(game, area, server, type, game_name, area_name, server_name, type_name, known)
SELECT DISTINCT game, area, server, type, game_name, area_name, server_name, type_name,
       (area <> '-1') + (server <> '-1') + (type <> '-1')
FROM deals;
CREATE TABLE deals_of_places(
    address TEXT NOT NULL, game TEXT NOT NULL, place INTEGER NOT NULL REFERENCES places(id),
    title TEXT NOT NULL, price REAL NOT NULL, unit_price REAL, time TEXT NOT NULL,
    day INTEGER NOT NULL,
    UNIQUE(game, day, time, address));
INSERT INTO deals_of_places(address, game, place, title, price, unit_price, time, day)
SELECT address, game,
       (SELECT id FROM places p
        WHERE p.game = deals.game AND p.area = deals.area AND p.server = deals.server
          AND p.type = deals.type AND p.game_name = deals.game_name
          AND p.area_name = deals.area_name AND p.server_name = deals.server_name
          AND p.type_name = deals.type_name),
       title, price, unit_price, time, day
FROM deals;
DROP TABLE deals;
ALTER TABLE deals_of_places RENAME TO deals;
CREATE INDEX deals_for_figures ON deals(game, day, place, price, unit_price);
CREATE INDEX offers_by_read ON offers(read_id);
)sql",
};

}  // namespace

bool prepare_history_schema(SqliteDatabase& db, std::string& error) {
    std::optional<long long> version = db.number("PRAGMA user_version", error);
    if (!version) {
        return false;
    }
    if (*version > kHistorySchemaVersion) {
        error = "the history file is of a newer version (" + std::to_string(*version) + ")";
        return false;
    }
    while (*version < kHistorySchemaVersion) {
        SqliteTransaction transaction(db, error);
        if (!transaction.begun()) {
            return false;
        }
        // Another program may have migrated the file meanwhile.
        version = db.number("PRAGMA user_version", error);
        if (!version) {
            return false;
        }
        if (*version >= kHistorySchemaVersion) {
            break;
        }
        const std::string step(kSteps[static_cast<std::size_t>(*version)]);
        if (!db.execute(step, error) ||
            !db.execute("PRAGMA user_version = " + std::to_string(*version + 1), error) ||
            !transaction.commit(error)) {
            return false;
        }
        ++*version;
    }
    return true;
}

}  // namespace quvolo::history
