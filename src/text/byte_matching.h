#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quvolo {

// Matching an ASCII pattern on the GBK bytes themselves, instead of on the subject turned into
// UTF-8, gives the same matches when nothing can tell a byte from a character:
// - the pattern is ASCII, with no counted repetition, look-around, back reference or escape
//   that names a character by number, and each item that can match a byte of a double-byte
//   character ("." , "[^...]", \D, \W, \S) is repeated with * or +;
// - no trail byte of the subject is below 0x80, or every one is masked to 0xFF in a copy, so
//   that no ASCII item takes a trail byte that looks like a letter for a character of its own;
// - every double-byte character of the subject converts to one character and back unchanged,
//   as the UTF-8 path would give it;
// - each match and group begins and ends at a character start (checked after matching).
// Anything else takes the UTF-8 path.
bool pattern_suits_byte_matching(std::string_view pattern);

// How a subject can be matched on its bytes: not at all (a byte or character the UTF-8 path
// would read differently: malformed, unmappable, or not converted back unchanged), as it is
// (every trail byte is 0x80 or more, as in all GB2312 text), or masked (a trail byte reads as a
// letter or sign, so a masked copy must be matched).
enum class ByteReading { none, as_is, masked };
ByteReading byte_reading_of(std::string_view gbk);

inline constexpr char kMaskedTrailByte = '\xFF';

// The subject with every trail byte set to kMaskedTrailByte; for a subject read as masked.
std::string masked_copy(std::string_view gbk);

// For the text the engine matched (the subject, or its masked copy): whether offset (at most the
// size) is where a character starts, given a character start `known` at or before it (the
// look goes back no further, so checking every match of a subject stays linear), the bytes of
// the character at a character start (1 past the end), and the characters before offset.
// Inline: they run for every end of every match and group.
inline bool is_character_start(std::string_view text, ByteReading reading, std::size_t offset,
                               std::size_t known) {
    if (offset >= text.size()) {
        return true;
    }
    if (reading == ByteReading::masked) {
        return text[offset] != kMaskedTrailByte;
    }
    // Every trail byte is 0x80 or more here, so a run of such bytes after an ASCII byte, or after
    // a known character start, is whole characters from its start.
    std::size_t run = 0;
    while (offset - run > known && static_cast<unsigned char>(text[offset - run - 1]) >= 0x80) {
        ++run;
    }
    return run % 2 == 0;
}

inline std::size_t character_length_at(std::string_view text, ByteReading reading,
                                       std::size_t offset) {
    if (offset + 1 >= text.size()) {
        return 1;
    }
    if (reading == ByteReading::masked) {
        return text[offset + 1] == kMaskedTrailByte ? 2 : 1;
    }
    return static_cast<unsigned char>(text[offset]) >= 0x80 ? 2 : 1;
}

std::size_t characters_before(std::string_view text, ByteReading reading, std::size_t offset);

}  // namespace quvolo
