#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quvolo {

// Numbers distinct texts in the order they first come. A flat table probed linearly, so a
// lookup among a full sheet's half a million cells costs about one cache miss, where a node
// map pays for a bucket, a node and the key. The texts are viewed, not copied: they must
// outlive it.
class DistinctTexts {
  public:
    // Room for `most` texts without growing.
    explicit DistinctTexts(std::size_t most);

    // The text's number, and whether this call gave it (the text was new).
    std::pair<std::uint32_t, bool> number_of(std::string_view text) {
        return number_of(text, hash_of(text));
    }
    // The same with the text's hash_of computed beforehand, so that the slots of several
    // texts can be asked from memory together (prefetch) before any is looked at: in a table
    // larger than the cache the misses then overlap instead of following each other.
    std::pair<std::uint32_t, bool> number_of(std::string_view text, std::uint32_t hash);
    static std::uint32_t hash_of(std::string_view text);
    void prefetch(std::uint32_t hash) const {
        __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number_plus_one = 0;  // 0: empty
    };

    void grow();

    std::vector<Slot> slots_;  // a power of two, at most half full
    std::vector<std::string_view> texts_;
};

}  // namespace quvolo
