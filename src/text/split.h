#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quvolo {

// Pieces between separators, in order: a leading separator gives an empty first piece, the text
// after the last separator is a piece only when it is not empty, an empty text gives none. A
// separator never matches inside a double-byte character. An empty separator leaves the text
// whole.
std::vector<std::string> split_text(std::string_view text, std::string_view separator);
// The same pieces as views into text.
std::vector<std::string_view> split_views(std::string_view text, std::string_view separator);

// The first `most` pieces of split_text(text, separator), without taking the rest apart: a text
// that repeats the separator endlessly costs no more than `most` pieces.
std::vector<std::string> split_text_leading(std::string_view text, std::string_view separator,
                                            std::size_t most);
// The same pieces as views into text.
std::vector<std::string_view> split_views_leading(std::string_view text, std::string_view separator,
                                                  std::size_t most);

// Every occurrence of `from` (at character boundaries, left to right, not overlapping) replaced
// by `to`; an empty `from` leaves the text as it is.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

}  // namespace quvolo
