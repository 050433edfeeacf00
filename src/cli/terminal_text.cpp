/*
 * Makes text printable on a terminal. terminal_text converts GBK to UTF-8, and escape_controls
 * then rewrites control characters as visible escapes, keeping tab and newline.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "text/codepage.h"

namespace quvolo::cli {
namespace {

std::string hex_escape(const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    return escaped;
}

}  // namespace

std::string escape_controls(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        const auto next = at + 1 < utf8.size() ? static_cast<unsigned char>(utf8[at + 1]) : 0;
        // C0 controls other than tab and newline, and also DEL, become \xNN; for example, ESC
        // (0x1B) becomes \x1B.
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F) {
            shown += hex_escape("\\x%02X", byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // The C1 controls, CSI among them, are as dangerous as ESC.
            shown += hex_escape("\\u%04X", next);
            ++at;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

std::string terminal_text(std::string_view gbk) {
    return escape_controls(gbk_to_utf8(gbk));
}

}  // namespace quvolo::cli
