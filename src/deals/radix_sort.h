#pragma once

#include <utility>
#include <vector>

namespace quvolo {

// Each finite key beside its row index, ascending (-0 before +0), by a radix sort of the
// keys' bits: a hundred thousand prices in a few passes over contiguous memory.
std::vector<std::pair<double, int>> sorted_with_rows(const std::vector<double>& keys);

}  // namespace quvolo
