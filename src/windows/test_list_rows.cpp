/*
 * Turns a portal test-list page into list rows and finds rows again by serial number.
 * test_list_rows runs one row pattern over the whole page and builds each row from a serial number
 * and nine captured groups. It stops at kMostTestListRows or as soon as the list budget refuses a
 * row's text. test_list_page_read tells a page read to its end from one cut short. row_of_serial
 * lets later writers find a row after the list has been sorted.
 */
#include "windows/test_list_rows.h"

#include <algorithm>
#include <array>

#include "text/pattern_matcher.h"
#include "ui/list_budget.h"
#include "windows/test_list_controls.h"

namespace quvolo {
namespace {

// Each cell follows CR LF, a tab and 16 spaces; the row's end follows 12.
constexpr std::string_view kRowPattern =
    "<tr>\r\n\t                <td >(.*?)</td>"
    "\r\n\t                <td><a href=\"(.*?)\" target=\"_blank\" title=\"(.*?)\">(.*?)</a></td>"
    "\r\n\t                <td>(.*?)</td>"
    "\r\n\t                <td>(.*?)</td>"
    "\r\n\t                <td><a href=\"(.*?)\" target=\"_blank\">(.*?)</a></td>"
    "\r\n\t                <td><a href=\"(.*?)\" target=\"_blank\">(.*?)</a></td>"
    "\r\n\t            ";

// The groups of columns 1 to 9; group 4, the link text, is left out.
constexpr std::array<int, 9> kColumnGroups{1, 2, 3, 5, 6, 7, 8, 9, 10};

}  // namespace

std::string test_list_address(std::string_view portal_host, int page) {
    // The host is joined as given: host "h" and page 3 give
    // "h/testing-list.html?page=3&type=0&theme=0&frame=0".
    return std::string(portal_host) + "/testing-list.html?page=" + std::to_string(page) +
           "&type=0&theme=0&frame=0";
}

std::vector<ui::ReportRow> test_list_rows(std::string_view page) {
    PatternMatcher matcher;
    matcher.run(kRowPattern, page);
    std::vector<ui::ReportRow> rows;
    ui::ListBudget budget(ui::mebibytes(ui::kListBudgetMiB));
    // Matches are numbered from 1, and the match number doubles as the row's serial number.
    const int count = std::min(matcher.match_count(), kMostTestListRows);
    for (int k = 1; k <= count; ++k) {
        std::vector<std::string> cells;
        // Sized for every column up to the count column, but only the serial and nine cells are
        // pushed; the measurement columns stay empty.
        cells.reserve(kTestCountColumn + 1);
        cells.push_back(std::to_string(k));
        std::size_t bytes = 0;
        for (const int group : kColumnGroups) {
            cells.push_back(matcher.submatch_text(k, group));
            bytes += cells.back().size();
        }
        // A refused row ends the list, so the result is always a prefix of the page's rows.
        if (!budget.take(bytes, cells.size())) {
            break;
        }
        rows.emplace_back(cells);
    }
    return rows;
}

bool test_list_page_read(std::string_view page) {
    const std::size_t table_end = page.rfind("</table>");
    const std::size_t last_row_end = page.rfind("</tr>");
    // "…</tr></table>" reads as whole; a page cut after a "</tr>" with no later "</table>" does
    // not; a table with no rows counts as read.
    return table_end != std::string_view::npos &&
           (last_row_end == std::string_view::npos || table_end > last_row_end);
}

int row_of_serial(const ui::ReportList& list, std::string_view serial) {
    int found = -1;
    int row = 0;
    list.read_column(kTestSerialColumn, [&](std::string_view cell) {
        // Only the first equal cell is kept, so a repeated serial resolves to the topmost row.
        if (found < 0 && cell == serial) {
            found = row;
        }
        ++row;
    });
    return found;
}

}  // namespace quvolo
