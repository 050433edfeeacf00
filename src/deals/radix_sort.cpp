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

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;

std::size_t digit(double key, int pass) {
    return static_cast<std::size_t>(ordered_bits(key) >> (pass * kDigitBits)) & (kBuckets - 1);
}

}  // namespace

std::vector<std::pair<double, int>> sorted_with_rows(const std::vector<double>& keys) {
    // The key's bits are taken again at each pass rather than kept: a third array of a hundred
    // thousand entries would cost more than the few instructions.
    std::vector<std::pair<double, int>> entries(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        entries[row] = {keys[row], static_cast<int>(row)};
    }
    std::vector<std::pair<double, int>> spare(keys.size());
    std::vector<std::size_t> starts(kBuckets);
    for (int pass = 0; pass * kDigitBits < 64; ++pass) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const auto& entry : entries) {
            ++starts[digit(entry.first, pass)];
        }
        // A digit that all keys share leaves the order as it is.
        if (!entries.empty() && starts[digit(entries.front().first, pass)] == entries.size()) {
            continue;
        }
        std::size_t next = 0;
        for (std::size_t& start : starts) {
            next += std::exchange(start, next);
        }
        for (const auto& entry : entries) {
            spare[starts[digit(entry.first, pass)]++] = entry;
        }
        entries.swap(spare);
    }
    return entries;
}

}  // namespace quvolo
