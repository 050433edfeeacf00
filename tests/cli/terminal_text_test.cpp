#include <gtest/gtest.h>

#include <string>

#include "cli/terminal_text.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

TEST(TerminalText, ControlCharactersButTabAndNewlineAreShownAsEscapes) {
    const struct {
        std::string gbk;
        std::string shown;
    } cases[] = {
        {"plain\ttab\nline", "plain\ttab\nline"},
        {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        {"bell\a back\b cr\r del\x7f nul" + std::string(1, '\0'),
         "bell\\x07 back\\x08 cr\\x0D del\\x7F nul\\x00"},
        {utf8_to_gbk("金币\x1b]0;title\a"), "金币\\x1B]0;title\\x07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(terminal_text(c.gbk), c.shown) << c.shown;
    }
}

TEST(TerminalText, C1ControlsAreEscapedAndOtherCharactersKept) {
    // U+009B is a one-character CSI for terminals that take C1 controls.
    EXPECT_EQ(escape_controls("a\xc2\x9b"
                              "31mb"),
              "a\\u009B31mb");
    // Characters just past the C1 range are kept unchanged.
    EXPECT_EQ(escape_controls("\xc2\xa0\xc3\xa9 天"), "\xc2\xa0\xc3\xa9 天");
}

}  // namespace
}  // namespace quvolo::cli
