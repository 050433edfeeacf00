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
    std::pair<std::uint32_t, bool> number_of(std::string_view text);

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
