#pragma once

#include <ostream>

#include "app/main_window_controls.h"
#include "rankings/rank_chart_address.h"

namespace quvolo::cli {

// The rankings tab as it shows, in UTF-8: one JSON object (week, total, currency, items,
// past_weeks, past_label, chart_title, chart_address, chart_bytes), or readable tables.
void print_rankings_json(std::ostream& out, const RankingTabControls& tab,
                         const RankChartAddress& chart_address);
void print_rankings_tables(std::ostream& out, const RankingTabControls& tab,
                           const RankChartAddress& chart_address);

}  // namespace quvolo::cli
