/*
 * Tells picture bytes from anything else by their leading signature. Bytes that pass are handed on
 * by move; anything else becomes an empty string.
 */
#include "rankings/picture_bytes.h"

namespace quvolo {

bool looks_like_picture(std::string_view bytes) {
    using namespace std::string_view_literals;
    for (const std::string_view magic :
         {"\x89PNG\r\n\x1a\n"sv, "GIF87a"sv, "GIF89a"sv, "\xFF\xD8\xFF"sv, "BM"sv}) {
        if (bytes.starts_with(magic)) {
            return true;
        }
    }
    // WebP needs "RIFF" at offset 0, a four-byte size, then "WEBP" at offset 8; the 12-byte check
    // ensures substr sees all four bytes.
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

std::string picture_or_nothing(std::string bytes) {
    // Kept bytes are moved out rather than copied.
    return looks_like_picture(bytes) ? std::move(bytes) : std::string();
}

}  // namespace quvolo
