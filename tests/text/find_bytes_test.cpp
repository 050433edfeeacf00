#include "text/find_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quvolo {
namespace {

TEST(FindBytes, AnswersAsStringFindDoes) {
    const struct {
        std::string text;
        std::string needle;
    } cases[] = {
        {"", ""},
        {"abc", ""},
        {"", "a"},
        {"ab", "abc"},
        {"abc", "abc"},
        {"xxabc", "abc"},
        {"abxabcab", "ab"},
        // The match's last byte is the text's last, just past a block of sixteen.
        {std::string(16, 'x') + "<li>", "<li>"},
        {std::string(17, 'x') + "<li>", "<li>"},
        {std::string(31, '<') + "<>", "<>"},
        // First and last bytes agree but the middle does not, then the real match.
        {"<lX>" + std::string(20, ' ') + "<li>", "<li>"},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(40, 'a'), std::string(41, 'a')},
        {std::string("a\0b\0c", 5), std::string("\0c", 2)},
        {"\xb9\xb2 \xd2\xb3", "\xd2\xb3"},
        // Indented markers, and a needle of blanks alone.
        {std::string(40, ' ') + "  <ul>", "  <ul>"},
        {std::string(20, ' ') + "\r\n <ul" + std::string(20, ' ') + "\r\n <ul>", "\r\n <ul>"},
        {"ab" + std::string(30, ' '), "   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_bytes(c.text, c.needle), std::string_view(c.text).find(c.needle))
            << c.text.size() << " bytes, needle of " << c.needle.size();
    }
}

// Texts of a small alphabet put matches, near misses and block edges everywhere; a blank among
// its letters gives needles that open with blanks.
TEST(FindBytes, AgreesWithStringFindOnRandomTexts) {
    std::mt19937 random(7);
    constexpr std::string_view letters = "ab ";
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<std::size_t> text_size(0, 70);
    std::uniform_int_distribution<std::size_t> needle_size(1, 6);
    for (int round = 0; round < 20000; ++round) {
        std::string text(text_size(random), ' ');
        for (char& c : text) {
            c = letters[letter(random)];
        }
        std::string needle(needle_size(random), ' ');
        for (char& c : needle) {
            c = letters[letter(random)];
        }
        ASSERT_EQ(find_bytes(text, needle), std::string_view(text).find(needle))
            << '"' << text << "\" \"" << needle << '"';
    }
}

}  // namespace
}  // namespace quvolo
