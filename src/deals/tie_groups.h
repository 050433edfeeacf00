#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace quvolo {

// Each key beside its row index, in the order of less.
template <class Key, class Less>
std::vector<std::pair<Key, int>> sorted_with_rows(const std::vector<Key>& keys, Less less) {
    std::vector<std::pair<Key, int>> sorted;
    sorted.reserve(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        sorted.emplace_back(keys[row], static_cast<int>(row));
    }
    std::sort(sorted.begin(), sorted.end(),
              [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
    return sorted;
}

// The rank of each row's group of equal keys, 0 for the lowest group, when compare (negative,
// zero or positive) is a weak order on these keys. The keys come sorted by a strict total
// order that compare is monotone along; a key then joins the group before it when it is equal
// to that group's first and last keys, else it must be above the last one. Prices within the
// tolerance of their neighbours but not of each other break that, and give nothing.
template <class Key, class Compare>
std::optional<std::vector<int>> tie_groups(const std::vector<std::pair<Key, int>>& sorted,
                                           Compare compare) {
    std::vector<int> groups(sorted.size());
    int group = 0;
    std::size_t group_start = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const Key& key = sorted[i].first;
        const int with_first = compare(sorted[group_start].first, key);
        const int with_last = compare(sorted[i - 1].first, key);
        if (with_first < 0 && with_last < 0) {
            ++group;
            group_start = i;
        } else if (with_first != 0 || with_last != 0) {
            return std::nullopt;
        }
        groups[static_cast<std::size_t>(sorted[i].second)] = group;
    }
    return groups;
}

}  // namespace quvolo
