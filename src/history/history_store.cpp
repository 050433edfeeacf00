#include "history/history_store.h"

#include <map>
#include <tuple>

#include "history/history_schema.h"
#include "history/percentiles.h"

namespace quvolo::history {
namespace {

// A locked file is waited for this long, no longer: a query must never stall on the history.
constexpr int kBusyWaitMs = 200;

constexpr std::string_view kInsertPlace = R"sql(
INSERT INTO places(game, area, server, type, game_name, area_name, server_name, type_name, known)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, (?2 <> '-1') + (?3 <> '-1') + (?4 <> '-1'))
ON CONFLICT DO NOTHING
)sql";

constexpr std::string_view kFindPlace = R"sql(
SELECT id FROM places
WHERE game = ?1 AND area = ?2 AND server = ?3 AND type = ?4 AND game_name = ?5
  AND area_name = ?6 AND server_name = ?7 AND type_name = ?8
)sql";

// A deal read again keeps its row; a query that knows more of its identifiers than the one
// that read it before moves it to its own place.
constexpr std::string_view kInsertDeal = R"sql(
INSERT INTO deals(address, game, place, title, price, unit_price, time, day)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
ON CONFLICT(game, day, time, address) DO UPDATE SET place = excluded.place
WHERE (SELECT known FROM places WHERE id = excluded.place) >
      (SELECT known FROM places WHERE id = deals.place)
)sql";

// Target matching: the game by its identifier; each of area, server and goods type is either
// left open by the target ("-1"), or matches a deal read with that identifier, or a deal whose
// query left it open but whose own cells carry the target's name for it. An identifier that no
// deal carries (the command line's "" for a name it could not resolve) so matches by name only.
// The places are few: they are matched first, and the day range of the game's deals is read
// from the index with only those places.
constexpr std::string_view kFiguresRows = R"sql(
SELECT day, price, unit_price FROM deals
WHERE game = ?1 AND day BETWEEN ?2 AND ?3 AND place IN (
    SELECT id FROM places
    WHERE game = ?1
      AND (?4 = '-1' OR area = ?4 OR (area = '-1' AND ?5 <> '' AND area_name = ?5))
      AND (?6 = '-1' OR server = ?6 OR (server = '-1' AND ?7 <> '' AND server_name = ?7))
      AND (?8 = '-1' OR type = ?8 OR (type = '-1' AND ?9 <> '' AND type_name = ?9)))
ORDER BY day
)sql";

void bind_target(SqliteStatement& statement, int first, const Target& target) {
    const std::string* values[] = {&target.game,        &target.area,      &target.server,
                                   &target.type,        &target.game_name, &target.area_name,
                                   &target.server_name, &target.type_name};
    for (int i = 0; i < 8; ++i) {
        statement.bind(first + i, *values[i]);
    }
}

// The deals and unit prices of one day or of the whole window, gathered as rows arrive.
struct Tally {
    std::int64_t deals = 0;
    double sum = 0;
    std::vector<double> unit_prices;

    void add(double price, const std::optional<double>& unit_price) {
        ++deals;
        sum += price;
        if (unit_price) {
            unit_prices.push_back(*unit_price);
        }
    }
};

template <class Figures>
void take_unit_price_figures(Figures& figures, std::vector<double>& unit_prices) {
    const UnitPriceFigures unit = unit_price_figures(unit_prices);
    figures.min = unit.min;
    figures.p10 = unit.p10;
    figures.median = unit.median;
    figures.p90 = unit.p90;
    figures.max = unit.max;
}

DayFigures day_figures(DayNumber day, Tally& tally) {
    DayFigures figures;
    figures.day = day;
    figures.deals = tally.deals;
    figures.sum = tally.sum;
    take_unit_price_figures(figures, tally.unit_prices);
    return figures;
}

// The place rows of one write: each combination of a target's identifiers and names is looked
// up (and made) once.
class PlaceIds {
  public:
    explicit PlaceIds(SqliteDatabase& db) : insert_(db, kInsertPlace), find_(db, kFindPlace) {}

    // The place's id, stored first when it is new; nothing, with SQLite's reason in `error`,
    // when either statement fails.
    std::optional<long long> id_of(const Target& target, std::string& error) {
        const auto key =
            std::tie(target.game, target.area, target.server, target.type, target.game_name,
                     target.area_name, target.server_name, target.type_name);
        if (const auto known = ids_.find(key); known != ids_.end()) {
            return known->second;
        }
        bind_target(insert_, 1, target);
        if (!insert_.run(error)) {
            return std::nullopt;
        }
        bind_target(find_, 1, target);
        const bool found = find_.step();
        if (!found) {
            error = find_.failed() ? find_.error() : "a place stored just now is not found";
            return std::nullopt;
        }
        const long long id = find_.integer(0);
        find_.reset();
        ids_.emplace(Key(key), id);
        return id;
    }

  private:
    using Key = std::tuple<std::string, std::string, std::string, std::string, std::string,
                           std::string, std::string, std::string>;
    SqliteStatement insert_, find_;
    std::map<Key, long long, std::less<>> ids_;
};

std::string_view level_column(HistoryStore::Level level) {
    switch (level) {
        case HistoryStore::Level::area:
            return "area";
        case HistoryStore::Level::server:
            return "server";
        case HistoryStore::Level::type:
            return "type";
    }
    return "area";
}

std::optional<std::vector<NamedId>> named_ids(SqliteStatement& statement, std::string& error) {
    std::vector<NamedId> found;
    while (statement.step()) {
        found.push_back({statement.text(0), statement.text(1)});
    }
    if (statement.failed()) {
        error = statement.error();
        return std::nullopt;
    }
    return found;
}

}  // namespace

HistoryStore::HistoryStore(std::filesystem::path file) : file_(std::move(file)) {}

bool HistoryStore::ready(SqliteDatabase& db, std::string& error) {
    if (db.is_open()) {
        return true;
    }
    // Made when first needed, so a run that keeps nothing leaves no folder behind; a folder that
    // cannot be made shows as the open's failure.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (db.open(file_, kBusyWaitMs, error) && db.execute("PRAGMA journal_mode = WAL", error) &&
        db.execute("PRAGMA synchronous = NORMAL", error) && prepare_history_schema(db, error)) {
        return true;
    }
    // Opened again on the next call: the file may have been freed or replaced meanwhile.
    db.close();
    return false;
}

bool HistoryStore::in_transaction(std::string& error,
                                  const std::function<bool(std::string&)>& write) {
    const std::lock_guard lock(write_lock_);
    if (!ready(writer_, error)) {
        return false;
    }
    SqliteTransaction transaction(writer_, error);
    return transaction.begun() && write(error) && transaction.commit(error);
}

bool HistoryStore::write_deals(const std::vector<DealRecord>& deals, std::string& error) {
    return in_transaction(error, [&](std::string& failure) {
        PlaceIds places(writer_);
        SqliteStatement insert(writer_, kInsertDeal);
        for (const DealRecord& deal : deals) {
            if (deal.address.empty()) {
                continue;  // nothing to tell it from the next read of the same deal
            }
            const std::optional<long long> place = places.id_of(deal.target, failure);
            if (!place) {
                return false;
            }
            insert.bind(1, deal.address);
            insert.bind(2, deal.target.game);
            insert.bind(3, *place);
            insert.bind(4, deal.title);
            insert.bind(5, deal.price);
            insert.bind(6, deal.unit_price);
            insert.bind(7, deal.time);
            insert.bind(8, static_cast<long long>(deal.day));
            if (!insert.run(failure)) {
                return false;
            }
        }
        return true;
    });
}

bool HistoryStore::write_offers(const OfferSnapshot& snapshot, std::string& error) {
    return in_transaction(error, [&](std::string& failure) {
        SqliteStatement read(writer_, R"sql(
INSERT INTO offer_reads(game, area, server, type, game_name, area_name, server_name, type_name,
                        read_at)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9))sql");
        bind_target(read, 1, snapshot.target);
        read.bind(9, snapshot.read_at);
        if (!read.run(failure)) {
            return false;
        }
        const std::optional<long long> read_id =
            writer_.number("SELECT last_insert_rowid()", failure);
        if (!read_id) {
            return false;
        }
        SqliteStatement insert(writer_, R"sql(
INSERT INTO offers(read_id, address, title, price, unit_price) VALUES(?1, ?2, ?3, ?4, ?5))sql");
        for (const OfferRecord& offer : snapshot.offers) {
            insert.bind(1, *read_id);
            insert.bind(2, offer.address);
            insert.bind(3, offer.title);
            insert.bind(4, offer.price);
            insert.bind(5, offer.unit_price);
            if (!insert.run(failure)) {
                return false;
            }
        }
        return true;
    });
}

std::optional<HistoryFigures> HistoryStore::figures(const Target& target, int days, DayNumber today,
                                                    std::string& error) {
    const std::lock_guard lock(read_lock_);
    if (!ready(reader_, error)) {
        return std::nullopt;
    }
    SqliteStatement rows(reader_, kFiguresRows);
    rows.bind(1, target.game);
    rows.bind(2, static_cast<long long>(today - days + 1));
    rows.bind(3, static_cast<long long>(today));
    const std::string* levels[] = {&target.area,        &target.area_name, &target.server,
                                   &target.server_name, &target.type,      &target.type_name};
    for (int i = 0; i < 6; ++i) {
        rows.bind(4 + i, *levels[i]);
    }

    HistoryFigures figures;
    Tally window, day;
    std::optional<DayNumber> current;
    while (rows.step()) {
        const DayNumber row_day = rows.integer(0);
        if (current && row_day != *current) {
            figures.days.push_back(day_figures(*current, day));
            day = Tally();
        }
        current = row_day;
        const double price = rows.real(1);
        const std::optional<double> unit_price =
            rows.is_null(2) ? std::nullopt : std::optional<double>(rows.real(2));
        day.add(price, unit_price);
        window.add(price, unit_price);
    }
    if (rows.failed()) {
        error = rows.error();
        return std::nullopt;
    }
    if (current) {
        figures.days.push_back(day_figures(*current, day));
    }
    figures.window.days = days;
    figures.window.deals = window.deals;
    figures.window.deals_per_day = days > 0 ? static_cast<double>(window.deals) / days : 0;
    figures.window.sum = window.sum;
    take_unit_price_figures(figures.window, window.unit_prices);
    return figures;
}

std::optional<std::vector<NamedId>> HistoryStore::games_named(const std::string& name,
                                                              std::string& error) {
    const std::lock_guard lock(read_lock_);
    if (!ready(reader_, error)) {
        return std::nullopt;
    }
    SqliteStatement statement(
        reader_, "SELECT DISTINCT game, game_name FROM places WHERE game_name = ?1 ORDER BY game");
    statement.bind(1, name);
    return named_ids(statement, error);
}

std::optional<std::vector<NamedId>> HistoryStore::ids_named(const std::string& game, Level level,
                                                            const std::string& name,
                                                            std::string& error) {
    const std::lock_guard lock(read_lock_);
    if (!ready(reader_, error)) {
        return std::nullopt;
    }
    const std::string column(level_column(level));
    SqliteStatement statement(reader_, "SELECT DISTINCT " + column + ", " + column +
                                           "_name FROM places WHERE game = ?1 AND " + column +
                                           "_name = ?2 AND " + column + " <> '-1' ORDER BY 1");
    statement.bind(1, game);
    statement.bind(2, name);
    return named_ids(statement, error);
}

}  // namespace quvolo::history
