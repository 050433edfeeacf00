#include "deals/bisection_placement.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quvolo {
namespace {

// Counts at indexes 0..n-1 with prefix sums and the search for a prefix sum, each in
// logarithmic time.
class FenwickCounts {
  public:
    explicit FenwickCounts(std::size_t size = 0) : tree_(size + 1) {}

    // size counts, each one, in linear time.
    void reset_to_ones(std::size_t size) {
        tree_.assign(size + 1, 0);
        for (std::size_t i = 1; i <= size; ++i) {
            tree_[i] += 1;
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= size) {
                tree_[parent] += tree_[i];
            }
        }
    }

    void add(std::size_t index, int amount) {
        for (std::size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) {
            tree_[i] += amount;
        }
    }

    // The sum of the counts below index.
    std::size_t sum_below(std::size_t index) const {
        std::size_t sum = 0;
        for (std::size_t i = index; i > 0; i &= i - 1) {
            sum += static_cast<std::size_t>(tree_[i]);
        }
        return sum;
    }

    // The lowest index whose count brings the prefix sum above wanted.
    std::size_t index_past_sum(std::size_t wanted) const {
        std::size_t index = 0;
        for (std::size_t step = std::bit_floor(tree_.size() - 1); step > 0; step /= 2) {
            const std::size_t next = index + step;
            const std::size_t count =
                next < tree_.size() ? static_cast<std::size_t>(tree_[next]) : wanted + 1;
            const bool take = count <= wanted;
            index = take ? next : index;
            wanted -= take ? count : 0;
        }
        return index;
    }

  private:
    std::vector<int> tree_;
};

// The bisection over placed positions 1..count, where the placed keys at (0-based) positions
// below group_start are lower than the new key and from group_end on higher.
std::size_t bisection_position(std::size_t count, std::size_t group_start, std::size_t group_end) {
    const std::size_t group_size = group_end - group_start;
    std::size_t low = 1;
    std::size_t high = count;
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        // One unsigned test for "inside the group": the exit is the only branch, taken once.
        if (middle - 1 - group_start < group_size) [[unlikely]] {
            return middle;
        }
        // Masks rather than branches: which way the bisection turns is as good as random, and
        // the compiler turns plain selects here back into branches.
        const std::size_t below =
            std::size_t{0} - static_cast<std::size_t>(middle - 1 < group_start);
        low = (middle & below) | (low & ~below);
        high = (high & below) | (middle & ~below);
    }
    return low;
}

struct GroupPlacement {
    // Where each key is inserted among the keys of its group placed before it.
    // Offsets within a group are below the row count, itself an int: half the room of size_t.
    std::vector<std::uint32_t> offsets;
    std::vector<std::size_t> group_sizes;
};

GroupPlacement offsets_in_groups(const std::vector<int>& groups) {
    const int group_count =
        groups.empty() ? 0 : *std::max_element(groups.begin(), groups.end()) + 1;
    FenwickCounts placed(static_cast<std::size_t>(group_count));
    GroupPlacement placement{std::vector<std::uint32_t>(groups.size()),
                             std::vector<std::size_t>(static_cast<std::size_t>(group_count))};
    int lowest = group_count;
    int highest = -1;
    for (std::size_t count = 0; count < groups.size(); ++count) {
        const int group = groups[count];
        const auto g = static_cast<std::size_t>(group);
        std::size_t& size = placement.group_sizes[g];
        if (group >= highest) {
            placement.offsets[count] = static_cast<std::uint32_t>(size);
        } else if (group <= lowest || size == 0) {
            // A group with no key placed yet has one slot: the bisection ends right at it.
            placement.offsets[count] = 0;
        } else {
            const std::size_t start = placed.sum_below(g);
            placement.offsets[count] =
                static_cast<std::uint32_t>(bisection_position(count, start, start + size) - start);
        }
        placed.add(g, 1);
        ++size;
        lowest = std::min(lowest, group);
        highest = std::max(highest, group);
    }
    return placement;
}

// Up to this many keys, a group's rows are inserted one after another into their slots.
constexpr std::size_t kShortGroup = 32;

void insert_in_turn(std::span<const int> placed, const std::vector<std::uint32_t>& offsets,
                    std::span<int> slots) {
    for (std::size_t count = 0; count < placed.size(); ++count) {
        const int row = placed[count];
        const auto at = slots.begin() + static_cast<std::ptrdiff_t>(offsets[row]);
        std::move_backward(at, slots.begin() + static_cast<std::ptrdiff_t>(count),
                           slots.begin() + static_cast<std::ptrdiff_t>(count) + 1);
        *at = row;
    }
}

// Backwards, a key inserted at offset p ends in the (p+1)-th slot of its group that no later
// key took.
void fill_backwards(std::span<const int> placed, const std::vector<std::uint32_t>& offsets,
                    std::span<int> slots, FenwickCounts& free_slots) {
    free_slots.reset_to_ones(placed.size());
    for (std::size_t i = placed.size(); i-- > 0;) {
        const int row = placed[i];
        const std::size_t slot = free_slots.index_past_sum(offsets[row]);
        slots[slot] = row;
        free_slots.add(slot, -1);
    }
}

}  // namespace

std::vector<int> bisection_order_of_groups(const std::vector<int>& groups) {
    const GroupPlacement placement = offsets_in_groups(groups);
    const std::size_t group_count = placement.group_sizes.size();
    std::vector<std::size_t> group_starts(group_count + 1);
    for (std::size_t g = 0; g < group_count; ++g) {
        group_starts[g + 1] = group_starts[g] + placement.group_sizes[g];
    }
    // Each group's rows in the order they were placed.
    std::vector<int> members(groups.size());
    std::vector<std::size_t> filled(group_starts.begin(), group_starts.end() - 1);
    for (std::size_t row = 0; row < groups.size(); ++row) {
        members[filled[static_cast<std::size_t>(groups[row])]++] = static_cast<int>(row);
    }
    std::vector<int> order(groups.size());
    FenwickCounts free_slots;
    for (std::size_t g = 0; g < group_count; ++g) {
        const std::size_t start = group_starts[g];
        const std::span<const int> placed(members.data() + start, group_starts[g + 1] - start);
        const std::span<int> slots(order.data() + start, placed.size());
        if (placed.size() <= kShortGroup) {
            insert_in_turn(placed, placement.offsets, slots);
        } else {
            fill_backwards(placed, placement.offsets, slots, free_slots);
        }
    }
    return order;
}

}  // namespace quvolo
