/*
 * Sorts a set of unit prices once and reads its five figures from the sorted vector, each quantile
 * interpolated between two neighbouring ranks.
 */
#include "history/percentiles.h"

#include <algorithm>
#include <cmath>

namespace quvolo::history {

double quantile_of_sorted(const std::vector<double>& ascending, double q) {
    const double h = static_cast<double>(ascending.size() - 1) * q;
    const auto low = static_cast<std::size_t>(std::floor(h));
    // Covers one value (h = 0) and q = 1, where low + 1 reaches the size. Example: {1, 2, 3, 4}
    // with q = 0.5 gives h = 1.5, low = 1, so the result is 2 + 0.5·(3 − 2) = 2.5.
    if (low + 1 >= ascending.size()) {
        return ascending.back();
    }
    return ascending[low] + (h - static_cast<double>(low)) * (ascending[low + 1] - ascending[low]);
}

UnitPriceFigures unit_price_figures(std::vector<double>& values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    return {values.front(), quantile_of_sorted(values, 0.1), quantile_of_sorted(values, 0.5),
            quantile_of_sorted(values, 0.9), values.back()};
}

}  // namespace quvolo::history
