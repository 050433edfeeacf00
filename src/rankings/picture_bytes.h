#pragma once

#include <string>
#include <string_view>

namespace quvolo {

// Whether the bytes begin as a PNG, GIF, JPEG, BMP or WebP file does.
bool looks_like_picture(std::string_view bytes);

// The bytes when they look like a picture, else nothing: an error page read in place of a
// chart shows an empty picture box.
std::string picture_or_nothing(std::string bytes);

}  // namespace quvolo
