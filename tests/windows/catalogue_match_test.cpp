/*
 * Checks matching_game_id, which finds the catalogue identifier for a game name taken from the
 * portal, and test_list_rows, which parses a portal test-list page into report rows. The match
 * cases build GBK catalogue rows numbered "1", "2", and so on, and cover containment, letter case,
 * the first of several matches, and double-byte characters whose second byte equals a letter code.
 * The row tests use portal_list_page and check the cells, the exact indent the parser needs, and
 * the cap on the row count.
 */
#include <gtest/gtest.h>

#include "batch_fixtures.h"
#include "windows/catalogue_match.h"
#include "windows/test_list_rows.h"

namespace quvolo::testing {
namespace {

struct MatchCase {
    std::string name;
    std::vector<std::string> catalogue;  // names, UTF-8; identifiers are "1", "2", ...
    std::string portal_name;
    // The expected identifier; an empty one means no match.
    std::string id;
};

class MatchingGameId : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchingGameId, FindsTheFirstCatalogueNameThatContainsIt) {
    const MatchCase& param = GetParam();
    std::vector<ui::ReportRow> catalogue;
    for (std::size_t i = 0; i < param.catalogue.size(); ++i) {
        // Each row holds the identifier in its first and third cells and the GBK name in its
        // second.
        catalogue.push_back(
            {std::to_string(i + 1), gbk(param.catalogue[i]), std::to_string(i + 1)});
    }
    // The expected results show that case folding applies only to ASCII letters. Trail bytes of
    // double-byte characters are compared exactly, so "a" matches neither "丄丄" nor "X丄".
    EXPECT_EQ(matching_game_id(catalogue, gbk(param.portal_name)), param.id);
}

// 丄 is 0x81 0x41 and 乤 0x81 0x61 in GBK: their second bytes are the codes of "A" and "a".
const MatchCase kMatchCases[] = {
    {"EqualName", {"星河", "天龙OL"}, "天龙OL", "2"},
    {"ContainedName", {"星河", "天龙OL"}, "天龙", "2"},
    {"OtherLetterCase", {"星河", "ABC Online"}, "abc", "2"},
    {"FirstGameWinsAndCountsToo", {"天龙OL", "天龙八部"}, "天龙", "1"},
    {"ContainedInNoName", {"星河", "天龙OL"}, "无界", ""},
    {"EmptyNameMatchesNothing", {"星河", "天龙OL"}, "", ""},
    {"SecondByteIsNoLetter", {"丄丄", "X丄"}, "a", ""},
    {"SecondByteCaseCounts", {"乤"}, "丄", ""},
    {"LetterAfterADoubleByteCharacter", {"丄x", "丄A"}, "丄a", "2"},
};

// Each case's name becomes its test name, so names must be distinct identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, MatchingGameId, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return info.param.name; });

TEST(TestListRows, TakeTheTenGroupsOfEachRowButTheLinkText) {
    // The expected ten cells take the name from the title attribute, so the link text with its
    // suffix is not among them.
    const std::vector<ui::ReportRow> rows =
        test_list_rows(gbk(portal_list_page({"星河", "天龙OL"})));
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> second;
    for (const std::string& cell : rows[1].texts()) {
        second.push_back(utf8(cell));
    }
    EXPECT_EQ(second, (std::vector<std::string>{"2", "2025-05-03", "/game/20002/", "天龙OL",
                                                "测试2", "是", "http://dev.test/20002/", "开发2",
                                                "http://op.test/20002/", "运营2"}));
}

TEST(TestListRows, NeedTheExactIndentOfTheRowMarkup) {
    // The search text is a tab and 16 spaces, 17 characters. Replacing them with a tab and 15
    // spaces changes only the first cell of the only row.
    std::string page = portal_list_page({"星河"});
    // One space fewer before a cell: the row is not one of the list's.
    page.replace(page.find("\t                <td>"), 17, "\t               <td>");
    EXPECT_TRUE(test_list_rows(gbk(page)).empty());
}

TEST(TestListRows, AFloodOfRowsIsCut) {
    // kMostTestListRows + 5 identical rows must come back as exactly kMostTestListRows.
    const std::vector<std::string> names(kMostTestListRows + 5, "G");
    EXPECT_EQ(test_list_rows(gbk(portal_list_page(names))).size(),
              static_cast<std::size_t>(kMostTestListRows));
}

}  // namespace
}  // namespace quvolo::testing
