#pragma once

#include <string_view>

#include "ui/report_list.h"

namespace quvolo {

inline constexpr ui::Colour kAlarmTextColour = 0xFF0000;        // red
inline constexpr ui::Colour kAlarmBackgroundColour = 0xFFFF00;  // yellow
inline constexpr ui::Colour kPlainTextColour = 0x000000;        // black

// Marks one cell red on yellow and paints every other cell of the list black on the list's
// own background. The styles belong to the rows, so the mark follows its offer when the list is
// sorted and goes with the row when it is deleted. False when the list has no such cell.
bool highlight_cell(ui::ReportList& list, int row, int column);

// The row whose first cell reads number; -1 without one.
int row_numbered(const ui::ReportList& list, std::string_view number);

// Every cell back to the list's own colours.
void clear_cell_colours(ui::ReportList& list);

}  // namespace quvolo
