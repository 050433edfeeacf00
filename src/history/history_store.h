#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/history_writer.h"
#include "history/sqlite_database.h"

namespace quvolo::history {

// A game, area, server or goods type as the history knows it.
struct NamedId {
    std::string id;
    std::string name;
};

// The history file. Writes and reads go through connections of their own, each behind its own
// lock, so a long read never holds up the recorder (WAL lets them run side by side). A file
// that cannot be opened, is locked past a short wait, is full or is corrupt makes the call fail
// with SQLite's message; the next call tries again.
class HistoryStore final : public HistoryQueries, public HistoryWriter {
  public:
    explicit HistoryStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    bool write_deals(const std::vector<DealRecord>& deals, std::string& error) override;
    bool write_offers(const OfferSnapshot& snapshot, std::string& error) override;

    std::optional<HistoryFigures> figures(const Target& target, int days, DayNumber today,
                                          std::string& error) override;

    // The games whose deals carry this name, for a name given on the command line.
    std::optional<std::vector<NamedId>> games_named(const std::string& name, std::string& error);
    // The areas, servers or goods types of a game's deals that carry this name and a known
    // identifier.
    enum class Level { area, server, type };
    std::optional<std::vector<NamedId>> ids_named(const std::string& game, Level level,
                                                  const std::string& name, std::string& error);

  private:
    bool ready(SqliteDatabase& db, std::string& error);
    // Runs `write` on the writing connection inside one transaction, committed when it succeeds.
    bool in_transaction(std::string& error, const std::function<bool(std::string&)>& write);

    const std::filesystem::path file_;
    std::mutex write_lock_;
    SqliteDatabase writer_;
    std::mutex read_lock_;
    SqliteDatabase reader_;
};

}  // namespace quvolo::history
