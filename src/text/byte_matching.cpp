#include "text/byte_matching.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/codepage.h"

namespace quvolo {
namespace {

// The offset of the first byte at or after `at` that is 0x80 or more, or the text's size. Pages
// are mostly ASCII: sixteen bytes at a time pass without a look at each.
std::size_t next_non_ascii(std::string_view text, std::size_t at) {
#if defined(__SSE2__)
    for (; at + 16 <= text.size(); at += 16) {
        const int high_bits =
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at)));
        if (high_bits != 0) {
            return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(high_bits)));
        }
    }
#endif
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

bool is_alphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What one pattern item can match, as far as the byte path cares.
enum class Item { none, narrow, wide, rejected };

// An escape outside a class: ASCII classes, assertions, control letters and escaped
// punctuation keep to the byte path; a character by number, a property, a back reference or
// any other letter does not.
Item escape_item(char letter) {
    if (std::strchr("dsw", letter) != nullptr) {
        return Item::narrow;
    }
    if (std::strchr("DSW", letter) != nullptr) {
        return Item::wide;
    }
    if (letter == 'b' || letter == 'B') {
        return Item::none;
    }
    if (std::strchr("nrtfv", letter) != nullptr || !is_alphanumeric(letter)) {
        return Item::narrow;
    }
    return Item::rejected;
}

// The class starting at pattern[at] == '['; at is left on its closing ']'.
Item class_item(std::string_view pattern, std::size_t& at) {
    ++at;
    bool wide = false;
    if (at < pattern.size() && pattern[at] == '^') {
        wide = true;
        ++at;
    }
    // An empty class is allowed: "[]" matches nothing, "[^]" anything.
    for (; at < pattern.size() && pattern[at] != ']'; ++at) {
        if (pattern[at] == '[' && at + 1 < pattern.size() && pattern[at + 1] == ':') {
            return Item::rejected;
        }
        if (pattern[at] == '\\') {
            if (++at == pattern.size()) {
                return Item::rejected;
            }
            const Item escaped = escape_item(pattern[at]);
            if (escaped == Item::rejected || pattern[at] == 'b' || pattern[at] == 'B') {
                return Item::rejected;
            }
            wide = wide || escaped == Item::wide;
        }
    }
    if (at == pattern.size()) {
        return Item::rejected;
    }
    return wide ? Item::wide : Item::narrow;
}

// How each pair of bytes lead * 256 + trail reads as a double-byte character: not at all
// (unless it converts to one character and back unchanged), or faithfully with a trail byte of
// 0x80 or more, or below. One look-up a character, with no branch on the bytes themselves;
// built once, in two conversions of every code.
enum CodeReading : std::uint8_t { kUnreadable = 0, kHighTrail = 1, kLowTrail = 2 };
using CodeReadings = std::array<std::uint8_t, 0x10000>;

const CodeReadings& code_readings() {
    static const CodeReadings readings = [] {
        CodeReadings table{};
        // Every code alone on a line: a newline is never a trail byte, so each line of the
        // conversion belongs to one code.
        std::string all;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                all += static_cast<char>(lead);
                all += static_cast<char>(trail);
                all += '\n';
            }
        }
        const std::string utf8 = gbk_to_utf8(all);
        std::string back_in;
        std::size_t line_start = 0;
        std::array<bool, 0x8000> single{};
        int code_index = 0;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail, ++code_index) {
                const std::size_t line_end = utf8.find('\n', line_start);
                const std::string_view line(utf8.data() + line_start, line_end - line_start);
                line_start = line_end + 1;
                const auto first = static_cast<unsigned char>(line.empty() ? 0 : line[0]);
                const std::size_t length = first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
                const bool one = first >= 0x80 && line.size() == length && line != "\xEF\xBF\xBD";
                single[(lead - 0x81) * 256 + trail] = one;
                // Only characters go back: a conversion error costs far more than a character.
                back_in.append(one ? line : "x");
                back_in += '\n';
            }
        }
        const std::string back = utf8_to_gbk(back_in);
        std::size_t at = 0;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const std::size_t end = back.find('\n', at);
                const std::string_view line(back.data() + at, end - at);
                at = end + 1;
                const bool kept = single[(lead - 0x81) * 256 + trail] && line.size() == 2 &&
                                  static_cast<unsigned char>(line[0]) == lead &&
                                  static_cast<unsigned char>(line[1]) == trail;
                table[lead * 256 + trail] =
                    kept ? (trail < 0x80 ? kLowTrail : kHighTrail) : kUnreadable;
            }
        }
        return table;
    }();
    return readings;
}

}  // namespace

bool pattern_suits_byte_matching(std::string_view pattern) {
    if (!std::all_of(pattern.begin(), pattern.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return false;
    }
    Item last = Item::none;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '{') {
            return false;
        }
        const bool repeats = c == '*' || c == '+';
        if (last == Item::wide && !repeats) {
            return false;
        }
        Item item = Item::narrow;
        if (repeats || c == '?') {
            // A lazy or possessive mark after a repetition belongs to it.
            const bool marks_repeat = c != '?' && at + 1 < pattern.size() &&
                                      (pattern[at + 1] == '?' || pattern[at + 1] == '+');
            at += marks_repeat ? 1 : 0;
            item = Item::none;
        } else if (c == '\\') {
            if (at + 1 == pattern.size()) {
                return false;
            }
            item = escape_item(pattern[++at]);
        } else if (c == '.') {
            item = Item::wide;
        } else if (c == '[') {
            item = class_item(pattern, at);
        } else if (c == '(') {
            if (at + 1 < pattern.size() && pattern[at + 1] == '?') {
                if (at + 2 >= pattern.size() || pattern[at + 2] != ':') {
                    return false;
                }
                at += 2;
            }
            item = Item::none;
        } else if (c == ')' || c == '|' || c == '^' || c == '$') {
            item = Item::none;
        }
        if (item == Item::rejected) {
            return false;
        }
        last = item;
    }
    return last != Item::wide;
}

ByteReading byte_reading_of(std::string_view gbk) {
    const CodeReadings& readings = code_readings();
    const auto* bytes = reinterpret_cast<const unsigned char*>(gbk.data());
    unsigned seen = 0;  // the readings of the characters met
    std::size_t at = 0;
    while (at < gbk.size()) {
        if (bytes[at] < 0x80) {
            at = next_non_ascii(gbk, at + 1);
            continue;
        }
        if (at + 1 == gbk.size()) {
            return ByteReading::none;
        }
        const std::uint8_t reading = readings[bytes[at] * 256u + bytes[at + 1]];
        if (reading == kUnreadable) {
            return ByteReading::none;
        }
        seen |= reading;
        at += 2;
    }
    return (seen & kLowTrail) != 0 ? ByteReading::masked : ByteReading::as_is;
}

std::string masked_copy(std::string_view gbk) {
    std::string masked(gbk);
    for (std::size_t at = 0; at < masked.size(); ++at) {
        if (static_cast<unsigned char>(masked[at]) >= 0x80) {
            masked[++at] = kMaskedTrailByte;
        }
    }
    return masked;
}

std::size_t characters_before(std::string_view text, ByteReading reading, std::size_t offset) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < offset && at < text.size();
         at += character_length_at(text, reading, at)) {
        ++characters;
    }
    return characters;
}

}  // namespace quvolo
