/*
 * Implements the flat table: number_of probes linearly from the hash's low bits and gives a new
 * text the next number in the first empty slot, and grow doubles the table before another text
 * would fill it past half.
 */
#include "export/distinct_texts.h"

#include <bit>
#include <functional>

namespace quvolo {
namespace {

// Twice the texts, at least 16, rounded up to a power of two: 100 texts give 256 slots.
std::size_t slots_for(std::size_t texts) {
    return std::bit_ceil(std::max<std::size_t>(texts * 2, 16));
}

}  // namespace

DistinctTexts::DistinctTexts(std::size_t most) : slots_(slots_for(most)) {
    texts_.reserve(most);
}

std::uint32_t DistinctTexts::hash_of(std::string_view text) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
}

std::pair<std::uint32_t, bool> DistinctTexts::number_of(std::string_view text, std::uint32_t hash) {
    if ((texts_.size() + 1) * 2 > slots_.size()) {
        grow();
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.number_plus_one == 0) {
            const auto number = static_cast<std::uint32_t>(texts_.size());
            slot = {hash, number + 1};
            texts_.push_back(text);
            return {number, true};
        }
        if (slot.hash == hash && texts_[slot.number_plus_one - 1] == text) {
            return {slot.number_plus_one - 1, false};
        }
    }
}

// Rehashes by the stored hashes alone: the texts held are all distinct, so none needs comparing.
void DistinctTexts::grow() {
    std::vector<Slot> old(slots_for(slots_.size()));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number_plus_one == 0) {
            continue;
        }
        std::size_t at = slot.hash & mask;
        while (slots_[at].number_plus_one != 0) {
            at = (at + 1) & mask;
        }
        slots_[at] = slot;
    }
}

}  // namespace quvolo
