#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quvolo::history {

// What a history is kept and read for: the identifiers of a deal query, "-1" standing for all
// areas, servers or goods types, and the names shown for them (UTF-8, empty for "all").
struct Target {
    std::string game;
    std::string area = "-1";
    std::string server = "-1";
    std::string type = "-1";
    std::string game_name, area_name, server_name, type_name;

    bool operator==(const Target&) const = default;
};

// Days are civil day numbers: days since 1970-01-01, no time zone, as the market's pages print
// their times.
using DayNumber = std::int64_t;

// The figures of one day of completed deals. The unit-price figures (min, p10, median, p90,
// max) are of the deals that have a unit price; without any they are empty.
struct DayFigures {
    DayNumber day = 0;
    std::int64_t deals = 0;
    double sum = 0;  // traded sum: the prices added up
    std::optional<double> min, p10, median, p90, max;
};

// The same figures over the whole window of days, and the deals per day over its length.
struct WindowFigures {
    int days = 0;
    std::int64_t deals = 0;
    double deals_per_day = 0;
    double sum = 0;
    std::optional<double> min, p10, median, p90, max;
};

// The rows of the days that had deals, oldest first, and the window's figures.
struct HistoryFigures {
    std::vector<DayFigures> days;
    WindowFigures window;
};

// The history as the windows, the monitor and the command line read it; callable from any
// thread, never from the window's (a read of a large history takes tens of milliseconds).
class HistoryQueries {
  public:
    virtual ~HistoryQueries() = default;
    // The figures of the `days` days that end with `today` (today included). Empty, with the
    // reason in `error`, when the history cannot be read.
    virtual std::optional<HistoryFigures> figures(const Target& target, int days, DayNumber today,
                                                  std::string& error) = 0;
};

}  // namespace quvolo::history
