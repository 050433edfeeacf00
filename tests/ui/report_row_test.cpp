/*
 * Checks ReportRow, a row of cell texts with optional per-cell styles, and SharedRow, the handle
 * that shared() returns to a row's cells. Writing past the end grows the row with empty cells.
 * Once any style is set, styles cover every cell and follow writes and resizes. A shared handle,
 * and a copy made from it, use the same cells until a write, which gives the writer new cells of
 * its own. The tests check this for one-cell rows, for rows crossing 64 KiB and for readers on
 * other threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ui/report_row.h"

namespace quvolo::ui {
namespace {

// A set style that can be told apart from the default CellStyle{}.
const CellStyle kAlarm{.text = 0xFF0000, .background = 0xFFFF00};

// Each case writes one cell of three. They cover longer, shorter, equal-length and empty texts,
// and a write at column 5 that adds two empty cells before it. Texts of 300 and 70000 bytes are
// included, the last taking the row past 64 KiB.
TEST(ReportRow, WritesKeepEveryOtherCell) {
    struct Case {
        const char* name;
        std::size_t column;
        std::string text;
        std::vector<std::string> expected;
    };
    const std::string long_text(300, 'x');
    const std::string huge_text(70000, 'y');
    const Case cases[] = {
        {"longer", 1, "a much longer middle", {"one", "a much longer middle", "three"}},
        {"shorter", 0, "1", {"1", "two", "three"}},
        {"emptied", 2, "", {"one", "two", ""}},
        {"same length", 1, "TWO", {"one", "TWO", "three"}},
        {"past the end", 5, "six", {"one", "two", "three", "", "", "six"}},
        {"long", 2, long_text, {"one", "two", long_text}},
        {"past 64 KiB", 1, huge_text, {"one", huge_text, "three"}},
    };
    for (const auto& c : cases) {
        ReportRow row{"one", "two", "three"};
        row.set(c.column, c.text);
        EXPECT_EQ(row.texts(), c.expected) << c.name;
        EXPECT_EQ(row.size(), c.expected.size()) << c.name;
    }
}

// A row of one short cell keeps it without a block; across the size where that stops, every
// operation reads the same.
TEST(ReportRow, OneCellRowsOfEveryShortLengthBehaveAlike) {
    for (const std::string text : {"", "1", "22.59", "1234567", "12345678", "123456789"}) {
        ReportRow row{text};
        EXPECT_EQ(row.size(), 1u) << text;
        EXPECT_EQ(row.cell(0), text);
        EXPECT_EQ(row.cell(1), "");

        // The handle and the copy are taken before row is written, so both must still show the old
        // text, whatever its length.
        const SharedRow view = row.shared();
        ReportRow copy = row;
        row.set(0, "x");
        EXPECT_EQ(view->cell(0), text);
        EXPECT_EQ(copy.cell(0), text);
        EXPECT_EQ(copy, (ReportRow{text}));
        EXPECT_NE(copy, row);

        copy.set(1, "b");
        EXPECT_EQ(copy.texts(), (std::vector<std::string>{text, "b"}));
        // resize drops b again. After clear_styles the copy equals a fresh one-cell row, since a
        // styled row compares unequal.
        copy.resize(1);
        EXPECT_EQ(copy.texts(), (std::vector<std::string>{text}));
        copy.set_style(0, kAlarm);
        EXPECT_EQ(*copy.style(0), kAlarm);
        EXPECT_EQ(copy.cell(0), text);
        copy.clear_styles();
        EXPECT_EQ(copy, (ReportRow{text}));
    }
}

// Offsets past 64 KiB take wider ends; a row crossing that size either way keeps its cells.
TEST(ReportRow, RowsGrowingPastAndShrinkingBelow64KiBKeepTheirCells) {
    // Two cells of 40000 bytes take the row above 64 KiB. The style set at column 2 first grows
    // the row to three cells. Writing b then takes row back below the limit, while the copy made
    // above it keeps its cells.
    const std::string half(40000, 'h');
    ReportRow row{"a", half};
    row.set_style(2, kAlarm);
    row.set(2, half);
    EXPECT_EQ(row.texts(), (std::vector<std::string>{"a", half, half}));
    EXPECT_EQ(*row.style(2), kAlarm);
    const ReportRow copy = row;
    row.set(1, "b");
    EXPECT_EQ(row.texts(), (std::vector<std::string>{"a", "b", half}));
    EXPECT_EQ(*row.style(2), kAlarm);
    EXPECT_EQ(copy.texts(), (std::vector<std::string>{"a", half, half}));
}

// A default row has no cells and no styles, so style gives nullptr rather than a default style.
// resize(0) makes a two-cell row equal to it.
TEST(ReportRow, AbsentAndEmptyRowsReadEmpty) {
    const ReportRow none;
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(none.cell(0), "");
    EXPECT_TRUE(none.styles().empty());
    EXPECT_EQ(none.style(0), nullptr);

    ReportRow row{"a", ""};
    EXPECT_EQ(row.cell(1), "");
    EXPECT_EQ(row.cell(2), "");
    row.resize(0);
    EXPECT_EQ(row, none);
}

// Zero and 0xFF bytes survive, even when a row's own cell is written into another cell of that
// row.
TEST(ReportRow, TextsMayHoldAnyBytes) {
    const std::string bytes("a\0b\xff", 4);
    ReportRow row(std::vector<std::string>{bytes, "", bytes});
    EXPECT_EQ(row.cell(0), bytes);
    EXPECT_EQ(row.cell(2), bytes);
    row.set(1, row.cell(0));
    EXPECT_EQ(row.cell(1), bytes);
}

// After one set_style, styles() has an entry for each cell, the unset ones holding the default.
// That count grows with writes past the end and shrinks with resize. set_style past the end adds
// empty cells. clear_styles removes every entry, so style gives nullptr again.
TEST(ReportRow, StylesFollowTheCellsThroughWritesAndResizes) {
    ReportRow row{"a", "b", "c"};
    row.set_style(1, kAlarm);
    ASSERT_EQ(row.styles().size(), 3u);
    EXPECT_EQ(*row.style(1), kAlarm);
    EXPECT_EQ(*row.style(0), CellStyle{});

    row.set(0, "a longer text");
    row.set(4, "e");
    EXPECT_EQ(row.styles().size(), 5u);
    EXPECT_EQ(*row.style(1), kAlarm);
    EXPECT_EQ(row.texts(), (std::vector<std::string>{"a longer text", "b", "c", "", "e"}));

    row.resize(2);
    EXPECT_EQ(row.styles().size(), 2u);
    EXPECT_EQ(*row.style(1), kAlarm);

    row.set_style(3, kAlarm);
    EXPECT_EQ(row.texts(), (std::vector<std::string>{"a longer text", "b", "", ""}));
    EXPECT_EQ(*row.style(3), kAlarm);

    row.clear_styles();
    EXPECT_TRUE(row.styles().empty());
    EXPECT_EQ(row.style(1), nullptr);
    EXPECT_EQ(row.cell(0), "a longer text");
}

// Equality counts styles, so setting even the default CellStyle makes rows differ. A trailing
// empty cell counts too.
TEST(ReportRow, AStyledRowDiffersFromAnUnstyledOneWithTheSameTexts) {
    ReportRow plain{"a", "b"};
    ReportRow styled = plain;
    EXPECT_EQ(styled, plain);
    styled.set_style(0, CellStyle{});
    EXPECT_NE(styled, plain);
    EXPECT_NE(plain, (ReportRow{"a", "c"}));
    EXPECT_NE(plain, (ReportRow{"a", "b", ""}));
}

TEST(ReportRow, CopiesAreIndependent) {
    ReportRow row{"a", "b"};
    row.set_style(0, kAlarm);
    ReportRow copy = row;
    copy.set(1, "changed");
    copy.clear_styles();
    EXPECT_EQ(row.texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*row.style(0), kAlarm);

    ReportRow assigned;
    assigned = row;
    row.set(0, "z");
    EXPECT_EQ(assigned.cell(0), "a");
    ReportRow moved = std::move(assigned);
    EXPECT_EQ(moved.cell(0), "a");
}

// Two shared() calls on an unchanged row give the same cells. After writes on the copy and on row,
// the view still reads a, b and no style, and row's next shared() gives new cells.
TEST(ReportRow, SharedCellsAreNeverWrittenAgain) {
    ReportRow row{"a", "b"};
    const SharedRow view = row.shared();
    const SharedRow again = row.shared();
    EXPECT_EQ(view.cells_id(), again.cells_id());

    // A copy of a shared row shares its cells until its first write.
    ReportRow copy = *view;
    EXPECT_EQ(copy.shared().cells_id(), view.cells_id());
    copy.set(0, "copy");
    row.set(1, "row");
    row.set_style(0, kAlarm);

    EXPECT_EQ(view->texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view->style(0), nullptr);
    EXPECT_EQ(copy.texts(), (std::vector<std::string>{"copy", "b"}));
    EXPECT_EQ(row.texts(), (std::vector<std::string>{"a", "row"}));
    EXPECT_NE(row.shared().cells_id(), view.cells_id());
}

// Run under the thread sanitizer: handles travel to readers while the row's owner keeps
// writing it and handing out new ones.
TEST(ReportRow, HandlesAreReadOnOtherThreadsWhileTheOwnerWrites) {
    // Each of the four handles is taken before column 0 is set to the next number, so handle k
    // must always read k and first. Meanwhile the owner keeps writing column 1 and handing out new
    // handles.
    ReportRow row{"0", "first"};
    std::vector<SharedRow> handed;
    for (int n = 0; n < 4; ++n) {
        handed.push_back(row.shared());
        row.set(0, std::to_string(n + 1));
    }
    std::atomic<bool> wrong = false;
    std::vector<std::thread> readers;
    for (std::size_t k = 0; k < handed.size(); ++k) {
        readers.emplace_back([&wrong, handle = handed[k], k] {
            for (int n = 0; n < 1000; ++n) {
                const SharedRow copy = handle;
                const ReportRow own = *copy;
                wrong = wrong || own.cell(0) != std::to_string(k) || own.cell(1) != "first";
            }
        });
    }
    for (int n = 0; n < 1000; ++n) {
        row.set(1, std::to_string(n));
        handed.push_back(row.shared());
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_FALSE(wrong);
    EXPECT_EQ(handed.back()->cell(1), "999");
}

}  // namespace
}  // namespace quvolo::ui
