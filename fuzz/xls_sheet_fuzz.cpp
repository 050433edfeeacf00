#include <cstdint>
#include <string>

#include "export/compound_file.h"
#include "export/xls_sheet_reader.h"
#include "fuzz_check.h"

using quvolo::fuzz::check;

// An .xls file as anyone may hand it to the importer. The first byte chooses what the rest is:
// a whole file, whose compound document is taken apart first, or a workbook stream wrapped in
// a sound compound document, so the records themselves meet the fuzzer at once. Either reads
// within its bounds or fails with a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file =
        data[0] & 1 ? quvolo::compound_file_with_stream(u"Workbook", rest) : rest;
    std::string error;
    const auto sheet = quvolo::read_xls_sheet(file, error);
    check(sheet.has_value() || !error.empty());
    if (sheet) {
        std::size_t cells = 0;
        check(sheet->size() <= 65536);
        for (const auto& row : *sheet) {
            check(row.size() <= 256);
            cells += row.size();
        }
        check(cells <= quvolo::kMostReadCells);
    }
    return 0;
}
