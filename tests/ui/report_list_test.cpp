/*
 * Checks MemoryReportList, a list of text rows with a fixed column count, filled by insert_row and
 * read through rows, cell and column_cells. Whole contents are swapped by replace_rows, or by
 * replace_shared_rows, which takes another list's rows as they are. Reads outside the rows or
 * columns give empty text, and writes there are dropped. The selected row and cell styles move
 * with their row through inserts, deletes and reorders. Shared rows are held once, yet a holder's
 * view never changes.
 */
#include <gtest/gtest.h>

#include "ui/memory_report_list.h"

namespace quvolo::ui {
namespace {

// Two columns, so rows given fewer cells are padded to two.
MemoryReportList two_column_list() {
    return MemoryReportList({{"a", 40}, {"b", 40}});
}

std::vector<std::string> first_column(const MemoryReportList& list) {
    std::vector<std::string> cells;
    for (const auto& row : list.rows()) {
        cells.emplace_back(row.cell(0));
    }
    return cells;
}

// On a list of x and y, position 0 puts the new row first and 1 puts it between them. Position 2
// appends, and so do 99, past the end, and -1.
TEST(MemoryReportList, InsertPositionsFollowTheToolkitRules) {
    struct Case {
        int position;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, {"new", "x", "y"}},  {1, {"x", "new", "y"}},  {2, {"x", "y", "new"}},
        {99, {"x", "y", "new"}}, {-1, {"x", "y", "new"}},
    };
    for (const auto& c : cases) {
        auto list = two_column_list();
        list.insert_row(-1, "x");
        list.insert_row(-1, "y");
        list.insert_row(c.position, "new");
        EXPECT_EQ(first_column(list), c.expected) << "position " << c.position;
    }
}

// Column 5 and row 3 lie outside a one-row, two-column list. The writes change nothing, not even
// the row count.
TEST(MemoryReportList, AbsentCellsReadEmptyAndIgnoreWrites) {
    auto list = two_column_list();
    list.insert_row(0, "x");
    list.set_cell(0, 5, "lost");
    list.set_cell(3, 0, "lost");
    EXPECT_EQ(list.cell(0, 5), "");
    EXPECT_EQ(list.cell(-1, 0), "");
    EXPECT_EQ(list.row_count(), 1);
}

// With b selected at row 1, an insert above moves the selection to 2 and deleting row 0 moves it
// back to 1, still on b each time. Deleting the selected row itself leaves no selection, -1.
TEST(MemoryReportList, SelectionFollowsItsRowThroughInsertsAndDeletes) {
    auto list = two_column_list();
    for (const char* text : {"a", "b", "c"}) {
        list.insert_row(-1, text);
    }
    list.select_row(1);
    list.insert_row(0, "top");
    EXPECT_EQ(list.cell(list.selected_row(), 0), "b");
    list.delete_row(0);
    EXPECT_EQ(list.cell(list.selected_row(), 0), "b");
    list.delete_row(list.selected_row());
    EXPECT_EQ(list.selected_row(), -1);
}

TEST(MemoryReportList, ReplacedRowsArePaddedToTheColumnCount) {
    auto list = two_column_list();
    list.replace_rows({{"only"}});
    EXPECT_EQ(list.rows().front().size(), 2u);
    EXPECT_EQ(list.cell(0, 1), "");
}

// The style set at row 1 reads at row 2 after an insert above. Row 7 does not exist, so that style
// is dropped. Swapping rows through rows and replace_rows carries the style along, because it is
// held in the ReportRow itself.
TEST(MemoryReportList, CellStylesStayWithTheirRow) {
    auto list = two_column_list();
    list.insert_row(-1, "plain");
    list.insert_row(-1, "marked");
    const CellStyle alarm{.text = 0xFF0000, .background = 0xFFFF00};
    list.set_cell_style(1, 1, alarm);
    list.set_cell_style(7, 0, alarm);

    list.insert_row(0, "top");
    EXPECT_EQ(list.cell_style(2, 1), alarm);
    EXPECT_EQ(list.cell_style(2, 0), CellStyle{});
    EXPECT_EQ(list.cell_style(1, 1), CellStyle{});

    std::vector<ReportRow> rows = list.rows();
    std::swap(rows[0], rows[2]);
    list.replace_rows(std::move(rows));
    EXPECT_EQ(list.cell(0, 0), "marked");
    EXPECT_EQ(list.cell_style(0, 1), alarm);

    list.clear_styles();
    EXPECT_EQ(list.cell_style(0, 1), CellStyle{});
    EXPECT_TRUE(list.rows().front().styles().empty());
}

// The refused lists are too short, too long, repeat an index, point past the end or hold a
// negative index. None moves a row or calls the listener. The accepted {2, 0, 1} makes new row i
// the old row at that index, moving cell text and style together, and calls the listener once.
TEST(MemoryReportList, ReorderMovesWholeRowsAndRefusesAnythingButAPermutation) {
    auto list = two_column_list();
    for (const char* text : {"a", "b", "c"}) {
        list.insert_row(-1, text);
    }
    list.set_cell(2, 1, "c2");
    const CellStyle alarm{.text = 0xFF0000, .background = std::nullopt};
    list.set_cell_style(2, 1, alarm);
    list.select_row(1);
    int writes = 0;
    list.set_change_listener([&writes] { ++writes; });

    for (const std::vector<int>& refused :
         std::vector<std::vector<int>>{{0, 1}, {0, 1, 2, 0}, {0, 0, 1}, {0, 1, 3}, {-1, 0, 1}}) {
        list.reorder_rows(refused);
    }
    EXPECT_EQ(first_column(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(writes, 0);

    list.reorder_rows({2, 0, 1});
    EXPECT_EQ(first_column(list), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(list.cell(0, 1), "c2");
    EXPECT_EQ(list.cell_style(0, 1), alarm);
    EXPECT_EQ(list.selected_row(), 1);
    EXPECT_EQ(writes, 1);
}

// Columns 2 and -1 do not exist, yet each still gives one empty text per row.
TEST(MemoryReportList, ColumnCellsReadAbsentColumnsAsEmpty) {
    auto list = two_column_list();
    list.insert_row(-1, "a");
    list.insert_row(-1, "b");
    list.set_cell(1, 1, "b2");
    EXPECT_EQ(list.column_cells(0), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.column_cells(1), (std::vector<std::string>{"", "b2"}));
    EXPECT_EQ(list.column_cells(2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(list.column_cells(-1), (std::vector<std::string>{"", ""}));
}

// replace_shared_rows takes the list's very rows, as cells_id shows. A later write on either list
// gives that list new cells, so the view and the other list keep the old texts and no style. A
// three-column list pads the two-cell rows with an empty third cell.
TEST(MemoryReportList, SharedRowsAreHeldOnceAndAViewNeverChangesUnderItsHolder) {
    MemoryReportList list = two_column_list();
    list.replace_rows({{"1", "x"}, {"2", "y"}});
    MemoryReportList copy = two_column_list();
    copy.replace_shared_rows(list.shared_rows());
    const std::vector<SharedRow> view = list.shared_rows();
    // The copy and the view hold the list's very rows, not copies of them.
    EXPECT_EQ(copy.shared_rows()[0].cells_id(), view[0].cells_id());

    list.set_cell(0, 1, "changed");
    list.set_cell_style(1, 0, {.text = 0xFF0000});
    copy.set_cell(1, 1, "mine");
    EXPECT_EQ(view[0]->cell(1), "x");
    EXPECT_EQ(view[1]->style(0), nullptr);
    EXPECT_EQ(list.cell(0, 1), "changed");
    EXPECT_EQ(list.cell(1, 1), "y");
    EXPECT_EQ(copy.cell(0, 1), "x");
    EXPECT_EQ(copy.cell(1, 1), "mine");
    EXPECT_FALSE(copy.cell_style(1, 0).text);
    // Rows of another width are made to fit.
    MemoryReportList wider({{"a"}, {"b"}, {"c"}});
    wider.replace_shared_rows(list.shared_rows());
    EXPECT_EQ(wider.rows()[0].texts(), (std::vector<std::string>{"1", "changed", ""}));
}

}  // namespace
}  // namespace quvolo::ui
