/*
 * Prints a ReportList for the command line: either as JSON arrays of titles and rows, or as a
 * table whose columns are padded to their widest GBK byte length and converted to UTF-8 on output.
 * padded is the shared padding step, and print_list_table applies it to every cell except the last
 * column's.
 */
#include "cli/report_list_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

std::vector<std::string> titles_of(const ui::ReportList& list) {
    std::vector<std::string> titles;
    for (int column = 0; column < list.column_count(); ++column) {
        titles.push_back(list.column_title(column));
    }
    return titles;
}

}  // namespace

std::string padded(const std::string& gbk, std::size_t width) {
    // Width is measured in GBK bytes before conversion. Text as wide as width or wider gets no
    // padding; for example, a 4-byte cell padded to 6 gains 2 spaces.
    return gbk_to_utf8(gbk) + std::string(width > gbk.size() ? width - gbk.size() : 0, ' ');
}

void print_json_titles(std::ostream& out, const ui::ReportList& list) {
    out << "[";
    for (int column = 0; column < list.column_count(); ++column) {
        out << (column ? ", " : "") << json_string(list.column_title(column));
    }
    out << "]";
}

void print_json_rows(std::ostream& out, const ui::ReportList& list) {
    out << "[";
    const auto rows = list.rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Each row starts on its own line. An empty list prints "[]", and a filled one closes with
        // a newline and a space before "]".
        out << (row ? ",\n  [" : "\n  [");
        const std::vector<std::string>& cells = rows[row].cells;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            out << (column ? ", " : "") << json_string(cells[column]);
        }
        out << "]";
    }
    out << (rows.empty() ? "]" : "\n ]");
}

void print_list_table(std::ostream& out, const ui::ReportList& list) {
    const auto rows = list.rows();
    const std::vector<std::string> titles = titles_of(list);
    std::vector<std::size_t> widths;
    for (const std::string& title : titles) {
        widths.push_back(title.size());
    }
    // Columns beyond the titles are neither measured nor printed, so the number of titles fixes
    // the table's width.
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.cells.size() && column < widths.size();
             ++column) {
            widths[column] = std::max(widths[column], row.cells[column].size());
        }
    }
    const auto print_row = [&](const std::vector<std::string>& cells) {
        for (std::size_t column = 0; column < cells.size() && column < widths.size(); ++column) {
            // The column in the last title's position is printed unpadded, so lines have no
            // trailing spaces. A row shorter than the titles simply ends early.
            out << (column ? "  " : "")
                << (column + 1 == widths.size() ? gbk_to_utf8(cells[column])
                                                : padded(cells[column], widths[column]));
        }
        out << "\n";
    };
    print_row(titles);
    for (const auto& row : rows) {
        print_row(row.cells);
    }
}

}  // namespace quvolo::cli
