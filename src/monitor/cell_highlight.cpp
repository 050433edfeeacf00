/*
 * Colours the cells of a report list: one alarm cell by position (its row found from the number in
 * the first column) and a reset of every style.
 */
#include "monitor/cell_highlight.h"

#include <algorithm>

namespace quvolo {

bool highlight_cell(ui::ReportList& list, int row, int column) {
    const int rows = list.row_count();
    const int columns = list.column_count();
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        return false;
    }
    const ui::CellStyle plain{kPlainTextColour, std::nullopt};
    // Every cell is repainted plain first, which drops an earlier mark anywhere else; with r rows
    // and c columns that is r·c calls before the one alarm style.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            list.set_cell_style(r, c, plain);
        }
    }
    list.set_cell_style(row, column, {kAlarmTextColour, kAlarmBackgroundColour});
    return true;
}

int row_numbered(const ui::ReportList& list, std::string_view number) {
    const std::vector<std::string> numbers = list.column_cells(0);
    const auto found = std::find(numbers.begin(), numbers.end(), number);
    // The first match wins, so duplicate numbers mark the upper row.
    return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
}

void clear_cell_colours(ui::ReportList& list) {
    list.clear_styles();
}

}  // namespace quvolo
