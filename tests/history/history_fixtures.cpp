/*
 * Builds the history tests' fixtures: a per-test SQLite file path that is cleared before and after
 * use, a whole-game target, and deal records on a given day at noon.
 */
#include "history_fixtures.h"

#include "history/day_number.h"
#include "temporary_path.h"

namespace quvolo::testing {

HistoryFile::HistoryFile(const std::string& name) : path_(temporary_path(name + ".sqlite")) {
    // A file left by an earlier run is removed, so each test starts without one.
    std::filesystem::remove(path_);
}

HistoryFile::~HistoryFile() {
    // The empty suffix removes the database itself; -wal and -shm are the files SQLite keeps
    // beside it in WAL mode.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path_.string() + suffix);
    }
}

history::Target whole_game(const std::string& game) {
    history::Target target;
    target.game = game;
    target.game_name = "游戏" + game;
    return target;
}

history::DealRecord deal_on(history::DayNumber day, const std::string& address, double price,
                            std::optional<double> unit_price, const history::Target& target) {
    history::DealRecord deal;
    deal.address = address;
    deal.target = target;
    deal.title = "商品 " + address;
    deal.price = price;
    deal.unit_price = unit_price;
    // The time text is the day's date text at a fixed noon.
    deal.time = history::day_text(day) + " 12:00:00";
    deal.day = day;
    return deal;
}

}  // namespace quvolo::testing
