#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quvolo {

// The text cells of a sheet, row after row, each row as long as its last cell; GBK.
using SheetTexts = std::vector<std::vector<std::string>>;

// A sheet read back is at most this many cells, counting the empty ones inside its rows.
inline constexpr std::size_t kMostReadCells = std::size_t{1} << 21;

// The text cells (shared strings and plain labels) of the first worksheet of an .xls file's
// bytes (Excel 97-2003, BIFF8), or nothing with the reason (UTF-8) in `error`. The bytes may be
// anything: every length is checked and the sheet read is bounded by kMostReadCells.
std::optional<SheetTexts> read_xls_sheet(std::string_view file, std::string& error);

}  // namespace quvolo
