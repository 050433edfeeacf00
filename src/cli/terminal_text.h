#pragma once

#include <string>
#include <string_view>

namespace quvolo::cli {

// GBK text from the network as UTF-8 for a terminal, with every control character but tab and
// newline shown as a visible escape (\x1B, \u009B): a page must not recolour or rewrite the
// user's screen.
std::string terminal_text(std::string_view gbk);

// The same for text that is UTF-8 already.
std::string escape_controls(std::string_view utf8);

}  // namespace quvolo::cli
