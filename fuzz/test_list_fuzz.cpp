#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "ui/report_list.h"
#include "windows/catalogue_match.h"
#include "windows/test_list_rows.h"

using quvolo::fuzz::check;

// A test-list page of the portal as a hostile server may send it: a bounded list whose serial
// numbers run from 1, and a match of each name that never fails on any text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    const std::vector<quvolo::ui::ReportRow> rows = quvolo::test_list_rows(page);
    check(rows.size() <= static_cast<std::size_t>(quvolo::kMostTestListRows));
    const std::vector<quvolo::ui::ReportRow> catalogue = {
        quvolo::ui::ReportRow{"1", "Tera Online", "101"},
        quvolo::ui::ReportRow{"2", page.substr(0, 64), "102"}};
    for (std::size_t at = 0; at < rows.size(); ++at) {
        check(!rows[at].cells.empty() && rows[at].cells[0] == std::to_string(at + 1));
        if (rows[at].cells.size() > 3) {
            quvolo::matching_game_id(catalogue, rows[at].cells[3]);
        }
    }
    quvolo::matching_game_id(catalogue, page.substr(0, 256));
    return 0;
}
