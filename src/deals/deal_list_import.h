#pragma once

#include <optional>
#include <string>
#include <vector>

#include "deals/deal_history.h"
#include "export/xls_sheet_reader.h"

namespace quvolo {

// The deals of a sheet the deal list's export wrote: its first row holds the column titles,
// which place each column, so a sheet with its columns moved or some left out still reads. Its
// rows come back as deal list rows. Nothing, with the reason (UTF-8) in `error`, for a sheet
// without the titles of the time, address and price columns.
std::optional<std::vector<DealRowCells>> deal_rows_of_sheet(const SheetTexts& sheet,
                                                            std::string& error);

}  // namespace quvolo
