#include "deals/radix_sort.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quvolo {
namespace {

// The bits of a double as an unsigned number in the same order.
std::uint64_t ordered_bits(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

struct Entry {
    std::uint64_t bits;
    int row;
};

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;

std::size_t digit(std::uint64_t bits, int pass) {
    return static_cast<std::size_t>(bits >> (pass * kDigitBits)) & (kBuckets - 1);
}

}  // namespace

std::vector<std::pair<double, int>> sorted_with_rows(const std::vector<double>& keys) {
    std::vector<Entry> entries(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        entries[row] = {ordered_bits(keys[row]), static_cast<int>(row)};
    }
    std::vector<Entry> spare(keys.size());
    std::vector<std::size_t> starts(kBuckets);
    for (int pass = 0; pass * kDigitBits < 64; ++pass) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const Entry& entry : entries) {
            ++starts[digit(entry.bits, pass)];
        }
        // A digit that all keys share leaves the order as it is.
        if (!entries.empty() && starts[digit(entries.front().bits, pass)] == entries.size()) {
            continue;
        }
        std::size_t next = 0;
        for (std::size_t& start : starts) {
            next += std::exchange(start, next);
        }
        for (const Entry& entry : entries) {
            spare[starts[digit(entry.bits, pass)]++] = entry;
        }
        entries.swap(spare);
    }
    std::vector<std::pair<double, int>> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) {
        sorted.emplace_back(keys[static_cast<std::size_t>(entry.row)], entry.row);
    }
    return sorted;
}

}  // namespace quvolo
