#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/list_budget.h"

namespace quvolo {

// How a weekly ranking page is taken apart. Every cut is `text_between` with its defaults
// unless a comment says otherwise; all texts are GBK.

inline constexpr int kRankingPlaces = 10;

// One of the three rankings: where its section lies on the page and how each entry gives the
// texts of the list's columns 1 and up.
enum class RankingKind { total_volume, currency, items };
inline constexpr RankingKind kRankingKinds[] = {RankingKind::total_volume, RankingKind::currency,
                                                RankingKind::items};

// The texts of columns 1 and up of each place that the page's section fills, best first: at
// most ten rows. The section's first entry is its header and fills no place.
std::vector<std::vector<std::string>> ranking_rows(std::string_view page, RankingKind kind);

// The number of text columns of a ranking (without the badge column).
int ranking_text_columns(RankingKind kind);

struct PastWeek {
    std::string label;
    std::string address;
};

// The weeks listed under the page's review, in page order. Stops, marking the budget spent,
// at the first week that does not fit.
std::vector<PastWeek> past_weeks(std::string_view page, ui::ListBudget& budget);

std::string week_label(std::string_view page);
std::string chart_title(std::string_view page);
std::string chart_address(std::string_view page);

}  // namespace quvolo
