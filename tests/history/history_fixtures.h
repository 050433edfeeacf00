#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history/history_records.h"

namespace quvolo::testing {

// A history file of this test process, removed (with its WAL files) when the fixture ends.
class HistoryFile {
  public:
    explicit HistoryFile(const std::string& name);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The target of game "g1", all areas, servers and types.
history::Target whole_game(const std::string& game = "g1");

// A deal of `target` on `day` with this address and prices.
history::DealRecord deal_on(history::DayNumber day, const std::string& address, double price,
                            std::optional<double> unit_price,
                            const history::Target& target = whole_game());

}  // namespace quvolo::testing
