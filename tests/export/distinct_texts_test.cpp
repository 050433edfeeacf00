#include "export/distinct_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quvolo {
namespace {

// Numbers as a plain map gives them, first come first numbered, over texts that repeat, an
// empty text among them, and far more distinct texts than the room asked for, so the table
// grows several times while it holds numbers already given.
TEST(DistinctTexts, NumbersEachTextOnceInTheOrderTheyCome) {
    std::vector<std::string> texts{"", "a", "", "a"};
    for (int i = 0; i < 5000; ++i) {
        texts.push_back("deal " + std::to_string(i % 1700));
        texts.push_back(std::to_string(i * 7919 % 3001));
    }
    DistinctTexts numbers(4);
    std::map<std::string, std::uint32_t> expected;
    for (const std::string& text : texts) {
        const auto [first_number, first_time] =
            expected.try_emplace(text, static_cast<std::uint32_t>(expected.size()));
        const auto [number, is_new] = numbers.number_of(text);
        ASSERT_EQ(number, first_number->second) << '"' << text << '"';
        ASSERT_EQ(is_new, first_time) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace quvolo
