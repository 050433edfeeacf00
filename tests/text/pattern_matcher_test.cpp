/*
 * Checks PatternMatcher, which runs a regular expression over GBK text and then answers by 1-based
 * match and group indexes. Each test calls run first and reads match_count, match_text,
 * submatch_text, pattern_text or replace_all afterwards. A refused run leaves the counts at zero
 * and the texts empty. The two parameterized tables pin the matching rules (dot, case, anchors,
 * empty matches, escapes) and the replacement tokens. The last block runs the same patterns on a
 * default matcher and on one built with Path::characters. It requires identical output from both,
 * and requires that the default matcher took the byte path for more than half the table.
 */
#include "text/pattern_matcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "text/gbk_literal.h"

namespace quvolo {
namespace {

// Two lazy groups capture the id and the name of each catalogue entry. Several tests below use it,
// the threaded one included.
const char kCataloguePattern[] = "id:'(.*?)',name:'(.*?)'";

// Reads whole-match texts for indexes 1 through match_count, the numbering every reader of the
// matcher uses. Index 0 lies outside it and is never read here.
std::vector<std::string> all_matches(const PatternMatcher& matcher) {
    std::vector<std::string> texts;
    for (int i = 1; i <= matcher.match_count(); ++i) {
        texts.push_back(matcher.match_text(i));
    }
    return texts;
}

using Texts = std::vector<std::string>;

// The category's own name:'...' has no id: before it, so only the two game entries match: two
// matches of two groups each.
TEST(PatternMatcher, ReadsCatalogueEntries) {
    const std::string answer = GBK(
        "callgame([{name:'热门',games:[{id:'101',name:'天龙八部'},{id:'102',name:'梦幻西游'}]}])");
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run(kCataloguePattern, answer));
    ASSERT_EQ(matcher.match_count(), 2);
    EXPECT_EQ(matcher.submatch_count(), 2);
    EXPECT_EQ(matcher.submatch_text(1, 1), "101");
    EXPECT_EQ(matcher.submatch_text(1, 2), GBK("天龙八部"));
    EXPECT_EQ(matcher.submatch_text(2, 1), "102");
    EXPECT_EQ(matcher.submatch_text(2, 2), GBK("梦幻西游"));
    EXPECT_EQ(matcher.match_text(2), "id:'102',name:'" + GBK("梦幻西游") + "'");
}

// Both ids hold a line break, \n in the first and \r in the second, and dot matches neither. The
// lazy group cannot reach the closing quote, yet run still succeeds, just with zero matches.
TEST(PatternMatcher, LazyGroupDoesNotCrossLineBreak) {
    PatternMatcher matcher;
    EXPECT_TRUE(matcher.run(kCataloguePattern, "{id:'1\n2',name:'a'},{id:'3\r',name:'b'}"));
    EXPECT_EQ(matcher.match_count(), 0);
}

// One row of the semantics table. The three flags go to run in this order, and expected lists the
// whole-match texts in order.
struct MatchCase {
    const char* name;
    std::string pattern;
    std::string subject;
    bool case_sensitive;
    bool multiline;
    bool global;
    Texts expected;
};

class PatternSemantics : public testing::TestWithParam<MatchCase> {};

TEST_P(PatternSemantics, FindsExpectedMatches) {
    const MatchCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run(c.pattern, c.subject, c.case_sensitive, c.multiline, c.global));
    EXPECT_EQ(all_matches(matcher), c.expected);
}

// Traced: x* on 中a gives three empty matches, one before 中, one before a and one at the end, so an
// empty match steps over a whole character. a* on baa gives an empty match at 0, then aa, then one
// empty at the end, with no second empty right after aa. For the 0xFF byte, the match text comes
// back with ? where that byte stood.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternSemantics,
    testing::Values(
        MatchCase{"dot_not_cr", "a.b", "a\rb", false, true, true, {}},
        MatchCase{"dot_not_lf", "a.b", "a\nb", false, true, true, {}},
        MatchCase{"dot_matches_tab", "a.b", "a\tb", false, true, true, {"a\tb"}},
        MatchCase{"dot_is_one_hanzi", "a.b", GBK("a中b"), false, true, true, {GBK("a中b")}},
        MatchCase{"two_dots_are_not_one_hanzi", "a..b", GBK("a中b"), false, true, true, {}},
        MatchCase{
            "class_of_hanzi", GBK("[天地]+"), GBK("x天地天y"), false, true, true, {GBK("天地天")}},
        MatchCase{"lazy_stops_early", "<(.*?)>", "<a><b>", false, true, true, {"<a>", "<b>"}},
        MatchCase{"greedy_runs_to_last", "<(.*)>", "<a><b>", false, true, true, {"<a><b>"}},
        MatchCase{"case_ignored_by_default", "abc", "ABC", false, true, true, {"ABC"}},
        MatchCase{"case_sensitive", "abc", "ABC", true, true, true, {}},
        MatchCase{
            "multiline_caret_each_line", "^x", "x\nx\r\nx", false, true, true, {"x", "x", "x"}},
        MatchCase{"caret_only_at_start", "^x", "x\nx", false, false, true, {"x"}},
        MatchCase{"multiline_dollar_each_line", "x$", "x\nx", false, true, true, {"x", "x"}},
        MatchCase{"dollar_only_at_very_end", "x$", "x\n", false, false, true, {}},
        MatchCase{"global_finds_all", "a", "aaa", false, true, true, {"a", "a", "a"}},
        MatchCase{"not_global_finds_first", "a+", "baab aa", false, true, false, {"aa"}},
        MatchCase{
            "empty_matches_step_one_character", "x*", GBK("中a"), false, true, true, {"", "", ""}},
        MatchCase{"empty_match_after_non_empty", "a*", "baa", false, true, true, {"", "aa", ""}},
        MatchCase{
            "javascript_unicode_escape", "\\u4e2d", GBK("a中"), false, true, true, {GBK("中")}},
        MatchCase{"javascript_any_class", "a[^]b", "a\nb", false, true, true, {"a\nb"}},
        MatchCase{"unset_group_reference_matches_empty", "(a)?b\\1", "b", false, true, true, {"b"}},
        MatchCase{"unknown_escape_is_its_letter", "\\q", "q", false, true, true, {"q"}},
        MatchCase{"word_class_is_ascii", "\\w+", GBK("ab中"), false, true, true, {"ab"}},
        MatchCase{"empty_subject", "a*", "", false, true, true, {""}},
        MatchCase{"zero_byte_in_subject",
                  "a.b",
                  std::string("a\0b", 3),
                  false,
                  true,
                  true,
                  {std::string("a\0b", 3)}},
        MatchCase{"malformed_gbk_matches_as_one_character",
                  "a.b",
                  "a\xFF"
                  "b",
                  false,
                  true,
                  true,
                  {"a?b"}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

// An empty subject is a successful run, not a refusal.
TEST(PatternMatcher, EmptySubjectHasNoMatches) {
    PatternMatcher matcher;
    EXPECT_TRUE(matcher.run(kCataloguePattern, ""));
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.submatch_count(), 0);
}

// The unbalanced parenthesis makes run return false, and the earlier run's three matches must not
// survive it. Counts drop to zero and the reads and replace_all give empty text. pattern_text
// still reports the refused pattern.
TEST(PatternMatcher, RejectedPatternLeavesNoMatches) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run("a", "aaa"));
    EXPECT_FALSE(matcher.run("(a", "aaa"));
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.submatch_count(), 0);
    EXPECT_EQ(matcher.match_text(1), "");
    EXPECT_EQ(matcher.replace_all("b"), "");
    EXPECT_EQ(matcher.pattern_text(), "(a");
}

// Sixty a's followed by d make (a|aa)+ try a huge number of splits before failing. run returns
// false rather than running on, and keeps no matches.
TEST(PatternMatcher, RunawayBacktrackingGivesUp) {
    PatternMatcher matcher;
    EXPECT_FALSE(matcher.run("(a|aa)+(b|c)", std::string(60, 'a') + "d"));
    EXPECT_EQ(matcher.match_count(), 0);
}

// With the sixth argument true, the placeholder #引号 becomes a double quote before compiling, as
// pattern_text then shows. Run with the defaults, the placeholder stays literal and the same
// pattern finds nothing.
TEST(PatternMatcher, QuotePlaceholderBecomesDoubleQuote) {
    const std::string pattern = GBK("title=#引号(.*?)#引号");
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run(pattern, "<a title=\"x1\">", false, true, true, true));
    EXPECT_EQ(matcher.submatch_text(1, 1), "x1");
    EXPECT_EQ(matcher.pattern_text(), "title=\"(.*?)\"");
    ASSERT_TRUE(matcher.run(pattern, "<a title=\"x1\">"));
    EXPECT_EQ(matcher.match_count(), 0);
}

TEST(PatternMatcher, PatternTextIsEmptyBeforeAnyRun) {
    EXPECT_EQ(PatternMatcher().pattern_text(), "");
    EXPECT_EQ(PatternMatcher().match_count(), 0);
}

// (a)|(b) on b sets only group 2, so group 1 reads empty, like group 3, which does not exist.
// Group 0 and match 0 are outside the range as well. An index outside also sets the asked-for
// position to -1, overwriting the 99.
TEST(PatternMatcher, UnsetGroupAndIndexesOutsideGiveEmptyText) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run("(a)|(b)", "b"));
    int position = 99;
    EXPECT_EQ(matcher.submatch_text(1, 1), "");
    EXPECT_EQ(matcher.submatch_text(1, 2), "b");
    EXPECT_EQ(matcher.submatch_text(1, 3, &position), "");
    EXPECT_EQ(position, -1);
    EXPECT_EQ(matcher.submatch_text(1, 0), "");
    EXPECT_EQ(matcher.match_text(0), "");
    EXPECT_EQ(matcher.match_text(2, &position), "");
    EXPECT_EQ(position, -1);
}

// In 中文ab中ab the two "ab" start at characters 2 and 5 but at bytes 4 and 8. A position is
// found by searching the subject for the returned text from the byte offset equal to the match's
// character index, so a group can land on an earlier copy of its text.
TEST(PatternMatcher, PositionsAreByteOffsets) {
    const std::string subject = GBK("中文ab中ab");
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run("a(b)", subject));
    ASSERT_EQ(matcher.match_count(), 2);
    int position = -9;
    EXPECT_EQ(matcher.match_text(1, &position), "ab");
    EXPECT_EQ(position, 4);
    EXPECT_EQ(matcher.match_text(2, &position), "ab");
    EXPECT_EQ(position, 8);
    // Match 2 starts at character 5, so b is searched from byte 5 and found at the first match's
    // b: 5, not 9.
    EXPECT_EQ(matcher.submatch_text(2, 1, &position), "b");
    EXPECT_EQ(position, 5);
    // 文 is character 1, so the search starts at byte 1, inside 中, and finds 文 at byte 2.
    ASSERT_TRUE(matcher.run(GBK("文"), subject));
    EXPECT_EQ(matcher.match_text(1, &position), GBK("文"));
    EXPECT_EQ(position, 2);
}

// global goes to run, the replacement is expanded by replace_all, and expected is the whole
// subject after replacing.
struct ReplaceCase {
    const char* name;
    std::string pattern;
    std::string subject;
    bool global;
    std::string replacement;
    std::string expected;
};

class PatternReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(PatternReplace, ExpandsLikeJavaScript) {
    const ReplaceCase& c = GetParam();
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.run(c.pattern, c.subject, false, true, c.global));
    EXPECT_EQ(matcher.replace_all(c.replacement), c.expected);
}

// Traced: with one group, $10 reads as $1 followed by 0, giving b0. $9 and $0 name no group and
// stay as written. $` and $' are the text before and after the match, a and c. x* on abc matches
// empty at all four positions, each getting a dash: -a-b-c-.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternReplace,
    testing::Values(ReplaceCase{"groups", "(\\w+)@(\\w+)", "me@host x@y", true, "$2 at $1",
                                "host at me y at x"},
                    ReplaceCase{"whole_match", "b+", "abbc", true, "[$&]", "a[bb]c"},
                    ReplaceCase{"dollar_dollar", "b", "abc", true, "$$", "a$c"},
                    ReplaceCase{"before_and_after", "b", "abc", true, "<$`|$'>", "a<a|c>c"},
                    ReplaceCase{"first_only_when_not_global", "b", "abcb", false, "x", "axcb"},
                    ReplaceCase{"missing_group_is_literal", "(b)", "abc", true, "$9$0", "a$9$0c"},
                    ReplaceCase{"two_digits_fall_back_to_one", "(b)", "abc", true, "$10", "ab0c"},
                    ReplaceCase{"unset_group_is_empty", "(x)?b", "abc", true, "[$1]", "a[]c"},
                    ReplaceCase{"lone_dollar_kept", "b", "abc", true, "$", "a$c"},
                    ReplaceCase{"empty_matches", "x*", "abc", true, "-", "-a-b-c-"},
                    ReplaceCase{"no_match_leaves_subject", "z", GBK("中b"), true, "-", GBK("中b")},
                    ReplaceCase{"chinese_in_and_out", GBK("元"), GBK("12元3元"), true, GBK("块"),
                                GBK("12块3块")}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

// A copy and an assignment made after the first run keep its pattern, its matches and its subject
// a1b22 when the original runs again. replace_all on them still rewrites a1b22.
TEST(PatternMatcher, CopyKeepsItsOwnSubjectAndMatches) {
    PatternMatcher original;
    ASSERT_TRUE(original.run("(\\d+)", "a1b22"));
    const PatternMatcher copy(original);
    PatternMatcher assigned;
    assigned = original;
    ASSERT_TRUE(original.run("x", "xyz"));
    for (const PatternMatcher* matcher : {&copy, static_cast<const PatternMatcher*>(&assigned)}) {
        EXPECT_EQ(matcher->pattern_text(), "(\\d+)");
        EXPECT_EQ(all_matches(*matcher), (Texts{"1", "22"}));
        EXPECT_EQ(matcher->replace_all("#"), "a#b#");
    }
    EXPECT_EQ(all_matches(original), Texts{"x"});
}

// Four threads each run twenty fresh matchers over one shared subject of 200 entries. A count is
// added only when the 200th entry reads back as id 199 with the right name. Any mixing between
// matchers would leave a thread short of 200 × 20 = 4000.
TEST(PatternMatcher, SeparateMatchersOnSeparateThreads) {
    std::string answer;
    for (int i = 0; i < 200; ++i) {
        answer += "{id:'" + std::to_string(i) + "',name:'" + GBK("游戏") + "'},";
    }
    std::vector<int> counts(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&answer, &counts, t] {
            for (int round = 0; round < 20; ++round) {
                PatternMatcher matcher;
                matcher.run(kCataloguePattern, answer);
                if (matcher.submatch_text(200, 1) == "199" &&
                    matcher.submatch_text(200, 2) == GBK("游戏")) {
                    counts[t] += matcher.match_count();
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counts, std::vector<int>(4, 200 * 20));
}

}  // namespace
}  // namespace quvolo

namespace quvolo {
namespace {

// Everything a caller can read of a run, to compare the byte path with the UTF-8 path.
std::vector<std::string> everything_read(PatternMatcher& matcher, const std::string& pattern,
                                         const std::string& subject, bool case_sensitive,
                                         bool multiline, bool global) {
    // The first entry records whether run succeeded, so a refusal on only one path is caught too.
    // Then, for each match and each group from 0 through submatch_count, it records the text and
    // the returned position. Last comes a replacement using $1, $& and a GBK character.
    std::vector<std::string> read{
        matcher.run(pattern, subject, case_sensitive, multiline, global) ? "matched" : "refused"};
    for (int i = 1; i <= matcher.match_count(); ++i) {
        for (int group = 0; group <= matcher.submatch_count(); ++group) {
            int position = 0;
            read.push_back(group == 0 ? matcher.match_text(i, &position)
                                      : matcher.submatch_text(i, group, &position));
            read.push_back(std::to_string(position));
        }
    }
    read.push_back(matcher.replace_all(GBK("[$1|$&|天]")));
    return read;
}

// GBK characters whose trail byte reads as a letter or digit on its own: 0x8169 ("i"),
// 0x8164 ("d"), 0x816E ("n"), 0x8161 ("a"), 0x8145 ("E"), 0x8149 ("I"), 0x8162 ("b").
const std::string kTrailI = "\x81\x69", kTrailD = "\x81\x64", kTrailN = "\x81\x6E",
                  kTrailA = "\x81\x61", kTrailUpperI = "\x81\x49", kTrailB = "\x81\x62";

// Every pattern meets every subject under all eight flag combinations taken from the bits of
// flags: 1 case_sensitive, 2 multiline, 4 global. The default matcher may take the byte path; the
// one built with Path::characters never does. Everything either can read must agree.
TEST(PatternMatcherBytePath, GivesWhatTheCharacterPathGives) {
    const std::vector<std::string> patterns = {
        "id:'(.*?)',name:'(.*?)'",
        "name:'([^']*)'",
        "\\d+",
        "[a-z]+",
        "a.*b",
        "(\\w+)@(\\w+)",
        ".+",
        "x*",
        "^id",
        "'$",
        "(?:ab)+",
        "[^a]+a",
        ".*.+",
        "b\\B.*",
        "i",
        "(a|b)c?",
        "[^']+'",
        "\\s+\\S+",
        "(.*)(.+)",
    };
    // Trail bytes that read as ASCII letters test that the byte path never matches inside a
    // character. For example, kTrailA + "a" holds the bytes of "aa", but [a-z]+ must find only the
    // single a, as the character path does.
    const std::vector<std::string> subjects = {
        "",
        "{id:'1',name:'ab'},{id:'2',name:'AB'}",
        "{id:'3',name:'" + kTrailI + kTrailD + GBK("天") + "'},{id:'4',name:'" + kTrailN + "'}",
        // A lead byte whose trail is the "i" of "id": the UTF-8 path sees no "id" there.
        "{\x81id:'5',name:'x'},{id:'6',name:'" + kTrailA + "'}",
        kTrailA + "a" + kTrailB + "b\n" + kTrailUpperI + "I" + GBK("中文") + "x@y ab'",
        GBK("天地 人和\r\n") + kTrailD + "1234" + kTrailI + "\n'",
        // GB2312 alone: every trail byte is 0xA1 or more, so the bytes are matched as they are.
        GBK("{id:'7',name:'天龙八部'},{id:'8',name:'梦幻西游'} 人和\n天地'ab@cd"),
    };
    // Counts runs that took the byte path, for the check after the loops.
    int on_bytes = 0;
    for (const std::string& pattern : patterns) {
        for (const std::string& subject : subjects) {
            for (int flags = 0; flags < 8; ++flags) {
                const bool case_sensitive = flags & 1, multiline = flags & 2, global = flags & 4;
                PatternMatcher fastest;
                PatternMatcher characters(PatternMatcher::Path::characters);
                EXPECT_EQ(
                    everything_read(fastest, pattern, subject, case_sensitive, multiline, global),
                    everything_read(characters, pattern, subject, case_sensitive, multiline,
                                    global))
                    << pattern << " on case " << &subject - subjects.data() << " flags " << flags;
                on_bytes += fastest.matched_on_bytes() ? 1 : 0;
                EXPECT_FALSE(characters.matched_on_bytes());
            }
        }
    }
    // The comparison means something only if the byte path ran for most of the table.
    EXPECT_GT(on_bytes, static_cast<int>(patterns.size() * subjects.size() * 8) / 2);
}

// Of these rows only the first takes the byte path. Each other row breaks one condition, either in
// the subject's bytes or through a pattern feature, and must fall back.
TEST(PatternMatcherBytePath, TheCataloguePatternRunsOnBytesAndOtherTextsDoNot) {
    const struct {
        std::string pattern, subject;
        bool on_bytes;
    } cases[] = {
        {"id:'(.*?)',name:'(.*?)'", "{id:'3',name:'" + kTrailI + "'}", true},
        {"id:'(.*?)'", "id:'" + std::string("\x81\x7F") + "'", false},  // malformed
        {"id:'(.*?)'", "id:'\xFF'", false},                             // not GBK
        {"id:'(.*?)'", "id:'\x80'", false},                             // a single byte, not a lead
        {"id:'(.*?)'", "id:'\x81", false},                              // cut after a lead byte
        {GBK("名:'(.*?)'"), GBK("名:'x'"), false},                      // pattern not ASCII
        {"a.b", "a" + kTrailA + "b", false},     // one "." against one character
        {"a.{2}b", "aaab", false},               // counted repetition
        {"(?<=a)b", "ab", false},                // look-behind
        {"\\u4e2d", GBK("中"), false},           // a character by number
        {"(a)\\1", "aa", false},                 // back reference
        {"(.*)(.+)", kTrailA + kTrailB, false},  // the groups split a character: UTF-8 decides
    };
    // run's result is ignored; only the path it took is checked.
    for (const auto& c : cases) {
        PatternMatcher matcher;
        matcher.run(c.pattern, c.subject);
        EXPECT_EQ(matcher.matched_on_bytes(), c.on_bytes) << c.pattern << " on " << c.subject;
    }
}

}  // namespace
}  // namespace quvolo
