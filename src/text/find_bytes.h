#pragma once

#include <cstddef>
#include <string_view>

namespace quvolo {

// Offset of the first occurrence of needle in text, or std::string_view::npos.
// The same answer as std::string_view::find, many times faster on the short markers that cut
// pages: sixteen candidate positions are ruled out at once by the needle's first and last byte.
std::size_t find_bytes(std::string_view text, std::string_view needle);

}  // namespace quvolo
