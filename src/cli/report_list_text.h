#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "ui/report_list.h"

namespace quvolo::cli {

// A report list for the command line, in UTF-8: its column titles and its rows top to bottom
// as JSON arrays, or every row aligned under its titles for a terminal.
void print_json_titles(std::ostream& out, const ui::ReportList& list);
void print_json_rows(std::ostream& out, const ui::ReportList& list);
void print_list_table(std::ostream& out, const ui::ReportList& list);

// GBK text as UTF-8 padded to `width` terminal columns: a double-byte character takes two
// columns, as it takes two bytes.
std::string padded(const std::string& gbk, std::size_t width);

}  // namespace quvolo::cli
