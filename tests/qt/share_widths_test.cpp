/*
 * A table test of share_widths over column needs, the room available and a stretch column index.
 * In the case with one long text, 700 minus 80 and 150 leaves 470 for the cut column. In the case
 * with two long texts, the 550 left is split 275 each. In the odd-pixel case, the 301 left gives
 * 150 and 151, and the 151 goes to the column needing 600.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "qt/share_widths.h"

namespace quvolo::qt {
namespace {

struct Case {
    const char* what;
    std::vector<int> needs;
    int room;
    int stretch;
    std::vector<int> widths;
};

TEST(ShareWidths, ShortTextsKeepTheirNeedAndTheLongestAreCut) {
    const Case cases[] = {
        {"all fit: the stretch part takes the rest", {300, 80, 150}, 700, 1, {300, 250, 150}},
        {"exactly full", {300, 80, 150}, 530, 1, {300, 80, 150}},
        {"no stretch part: nothing grows", {10, 20}, 100, -1, {10, 20}},
        {"one long text is cut, the short ones stay", {900, 80, 150}, 700, 1, {470, 80, 150}},
        {"two long texts share what is left", {900, 600, 150}, 700, 1, {275, 275, 150}},
        {"odd pixels go to the shorter cut text", {900, 600, 100}, 401, 1, {150, 151, 100}},
        {"all too long: equal shares", {500, 400, 300}, 300, 1, {100, 100, 100}},
        {"no room at all", {50, 50, 50}, -10, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<int> widths = share_widths(c.needs, c.room, c.stretch);
        EXPECT_EQ(widths, c.widths) << c.what;
        // The widths fill the room exactly only with a stretch column and room that is not
        // negative. Without a stretch column, 70 of 100 stays unused, and negative room gives
        // zeros.
        if (c.room >= 0 && c.stretch >= 0) {
            EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.room) << c.what;
        }
    }
}

}  // namespace
}  // namespace quvolo::qt
