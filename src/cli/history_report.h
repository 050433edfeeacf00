#pragma once

#include <ostream>

#include "history/history.h"

namespace quvolo::cli {

// The history's figures of a target as one JSON object: target, today, rows (one per day with
// deals: day "YYYY-MM-DD", deals, sum, min, p10, median, p90, max; a unit-price figure is null
// on a day without unit prices) and window.
void print_history_json(std::ostream& out, const history::Target& target, history::DayNumber today,
                        const history::HistoryFigures& figures);

// The same as a table for people: a row per day, then the window's line.
void print_history_table(std::ostream& out, const history::Target& target, history::DayNumber today,
                         const history::HistoryFigures& figures);

}  // namespace quvolo::cli
