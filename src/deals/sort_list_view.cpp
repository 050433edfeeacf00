/*
 * Reorders a report list's rows by one column. sorted_order picks keys by sort type, reading
 * numbers and dates in place, and bisection_order orders them. It groups equal keys with
 * tie_groups after a sort, and falls back to inserting rows one by one when keys are not finite or
 * the comparison does not group cleanly. sort_list_view then applies the order, reversed for
 * descending.
 */
#include "deals/sort_list_view.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "deals/bisection_placement.h"
#include "deals/radix_sort.h"
#include "deals/ranked_sequence.h"
#include "deals/tie_groups.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

// Row indexes in their new order, keys placed one after another by bisection over the keys
// placed so far. compare(a, b) is negative, zero or positive.
template <class Key, class Compare>
std::vector<int> placed_one_by_one(const std::vector<Key>& keys, Compare compare) {
    RankedSequence<int> placed;  // row indexes, their keys ascending
    const auto key_at = [&](std::size_t position) -> const Key& {
        return keys[static_cast<std::size_t>(placed.at(position))];
    };
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const Key& x = keys[row];
        const std::size_t count = placed.size();
        std::size_t position = 0;
        // A key not below the last goes to the end, and one not above the first goes to the front.
        // A key equal to the front key is therefore placed ahead of it.
        if (count == 0) {
            position = 0;
        } else if (compare(x, keys[static_cast<std::size_t>(placed.back())]) >= 0) {
            position = count;
        } else if (compare(x, keys[static_cast<std::size_t>(placed.front())]) <= 0) {
            position = 0;
        } else {
            // Positions counted from 1, as the bisection is defined.
            std::size_t low = 1;
            std::size_t high = count;
            // Here the key lies above the first placed key and below the last, so the low-th key
            // stays below it and the high-th above it. With keys 1, 3, 5, 7 and x = 4, middle 2
            // moves low to 2, middle 3 moves high to 3, and 4 goes in at position 2.
            while (low + 1 < high) {
                const std::size_t middle = (low + high) / 2;
                const int order = compare(x, key_at(middle - 1));
                // An equal key ends the search and goes just after the equal one.
                if (order == 0) {
                    low = middle;
                    break;
                }
                if (order > 0) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
            position = low;
        }
        placed.insert(position, static_cast<int>(row));
    }
    std::vector<int> order;
    order.reserve(keys.size());
    placed.for_each([&order](int row) { order.push_back(row); });
    return order;
}

// The same order, from the keys' tie groups where equality is transitive on the keys.
template <class Key, class Compare>
std::vector<int> bisection_order(std::vector<std::pair<Key, int>> sorted,
                                 const std::vector<Key>& keys, Compare compare) {
    const std::optional<std::vector<int>> groups = tie_groups(sorted, compare);
    sorted = {};  // the groups say all the placement needs of it
    if (groups) {
        return bisection_order_of_groups(*groups);
    }
    return placed_one_by_one(keys, compare);
}

std::vector<int> bisection_order(const std::vector<double>& keys) {
    const bool finite =
        std::all_of(keys.begin(), keys.end(), [](double key) { return std::isfinite(key); });
    // Infinities and NaN skip the radix sort, which handles finite keys only, and take the
    // one-by-one placement.
    if (!finite) {
        return placed_one_by_one(keys, compare_with_tolerance);
    }
    return bisection_order(sorted_with_rows(keys), keys, compare_with_tolerance);
}

std::vector<int> logical_order(const std::vector<std::string>& texts) {
    std::deque<int> order;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        if (texts[row] == GBK("假")) {
            order.push_back(static_cast<int>(row));
        } else {
            // Rows reading 假 keep their row order at the back. Every other row is pushed to the
            // front, so those come out reversed: rows x, 假, y give 2, 0, 1.
            order.push_front(static_cast<int>(row));
        }
    }
    return {order.begin(), order.end()};
}

// The keys of one column, read in place: a hundred thousand texts are not copied to be parsed.
template <class Read>
auto column_keys(const ui::ReportList& list, int column, Read read) {
    std::vector<decltype(read(std::string_view()))> keys;
    keys.reserve(static_cast<std::size_t>(list.row_count()));
    list.read_column(column, [&keys, &read](std::string_view text) { keys.push_back(read(text)); });
    return keys;
}

std::vector<int> text_order(const std::vector<std::string>& texts, bool case_sensitive) {
    const auto compare = [case_sensitive](std::string_view a, std::string_view b) {
        return compare_text(a, b, case_sensitive);
    };
    // The keys are views into texts, which outlive them for the whole sort.
    const std::vector<std::string_view> keys(texts.begin(), texts.end());
    const auto less = [&compare](std::string_view a, std::string_view b) {
        return compare(a, b) < 0;
    };
    return bisection_order(sorted_with_rows(keys, less), keys, compare);
}

std::vector<int> sorted_order(const ui::ReportList& list, int column, SortType type,
                              bool case_sensitive) {
    switch (type) {
        case SortType::logical:
            // Logical and text sorts copy the column's cells; number and date sorts parse them
            // where they stand.
            return logical_order(list.column_cells(column));
        case SortType::number:
            return bisection_order(column_keys(list, column, sort_number));
        case SortType::date_time:
            return bisection_order(column_keys(list, column, date_time_days));
        case SortType::text:
            break;
    }
    return text_order(list.column_cells(column), case_sensitive);
}

}  // namespace

void sort_list_view(ui::ReportList& list, int column, SortType type, bool case_sensitive,
                    bool ascending) {
    if (column < 0) {
        return;
    }
    std::vector<int> order = sorted_order(list, column, type, case_sensitive);
    // An empty order leaves the list untouched.
    if (order.empty()) {
        return;
    }
    if (!ascending) {
        // Descending reverses the whole ascending order, tied rows included.
        std::reverse(order.begin(), order.end());
    }
    list.reorder_rows(order);
}

}  // namespace quvolo
