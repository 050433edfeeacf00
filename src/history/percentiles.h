#pragma once

#include <optional>
#include <vector>

namespace quvolo::history {

// min, p10, median, p90, max of a set of unit prices; all empty for an empty set.
struct UnitPriceFigures {
    std::optional<double> min, p10, median, p90, max;
};

// The q-quantile (0 ≤ q ≤ 1) of ascending values, by linear interpolation between the closest
// ranks: h = (n - 1)·q, x[⌊h⌋] + (h - ⌊h⌋)·(x[⌊h⌋ + 1] - x[⌊h⌋]) (the common "type 7"), so the
// median of an even count is the mean of the two middle values.
double quantile_of_sorted(const std::vector<double>& ascending, double q);

// Sorts `values` and takes its figures.
UnitPriceFigures unit_price_figures(std::vector<double>& values);

}  // namespace quvolo::history
