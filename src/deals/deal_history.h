#pragma once

#include <optional>
#include <string>
#include <vector>

#include "deals/deal_page.h"
#include "history/history_records.h"

namespace quvolo {

// A deal list row's cells by column (序号 … 交易地址), GBK, as the list and its export hold them.
using DealRowCells = std::vector<std::string>;
inline constexpr std::size_t kDealRowColumns = 8;

// The row cells of a page's cut deals.
DealRowCells deal_row_cells(const DealCells& cut);

// A deal as the history keeps it: the ids of the query that read it, the names of its own
// "游戏/区/服/阵营" and goods type cells, its prices and its day; texts become UTF-8. Nothing
// for a row whose time is not a date, since it has no day to count in.
std::optional<history::DealRecord> deal_record(const DealRowCells& row, const DealQueryIds& ids);

// The records of a page's cut deals.
std::vector<history::DealRecord> deal_records(const std::vector<DealCells>& deals,
                                              const DealQueryIds& ids);

}  // namespace quvolo
