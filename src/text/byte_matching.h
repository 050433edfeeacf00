#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quvolo {

// Matching an ASCII pattern on the GBK bytes themselves, instead of on the subject turned into
// UTF-8, gives the same matches when nothing can tell a byte from a character:
// - the pattern is ASCII, with no counted repetition, look-around, back reference or escape
//   that names a character by number, and each item that can match a byte of a double-byte
//   character ("." , "[^...]", \D, \W, \S) is repeated with * or +;
// - every trail byte of the subject is masked to 0xFF, so that no ASCII item takes a trail
//   byte that looks like a letter or a quote for a character of its own;
// - every double-byte character of the subject converts to one character and back unchanged,
//   as the UTF-8 path would give it;
// - each match and group begins and ends at a character start (checked after matching).
// Anything else takes the UTF-8 path.
bool pattern_suits_byte_matching(std::string_view pattern);

// The subject with its trail bytes masked, or nothing when it holds a byte or character the
// UTF-8 path would read differently (malformed, unmappable, or not converted back unchanged).
std::optional<std::string> masked_for_byte_matching(std::string_view gbk);

inline constexpr char kMaskedTrailByte = '\xFF';

// Whether offset (at most the size) is where a character of the masked subject starts.
inline bool is_character_start(std::string_view masked, std::size_t offset) {
    return offset >= masked.size() || masked[offset] != kMaskedTrailByte;
}

// Bytes of the masked subject's character at offset; 1 past the end.
inline std::size_t character_length_at(std::string_view masked, std::size_t offset) {
    return offset + 1 < masked.size() && masked[offset + 1] == kMaskedTrailByte ? 2 : 1;
}

}  // namespace quvolo
