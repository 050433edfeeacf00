/*
 * Reads a deal list export back into deal list rows. column_of_title maps each title in the
 * sheet's first row to a list column, and deal_rows_of_sheet uses that mapping to place every
 * later row's cells. A sheet is refused when its price, time or address title is missing.
 */
#include "deals/deal_list_import.h"

#include "deals/deal_page.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

// The deal list's column of a title; both game-column titles the lists carry are taken.
std::optional<std::size_t> column_of_title(const std::string& title) {
    // Titles match byte for byte in GBK. The first column (序号) has no title here, so imported rows
    // leave it empty.
    static const std::vector<std::pair<std::string, int>> titles{
        {GBK("商品名称"), 1},
        {GBK("游戏区服"), 2},
        {GBK("游戏/区/服"), 2},
        {GBK("商品类型"), 3},
        {GBK("价格"), kDealPriceColumn},
        {GBK("单价"), kDealUnitPriceColumn},
        {GBK("成交时间"), kDealTimeColumn},
        {GBK("交易地址"), kDealAddressColumn}};
    for (const auto& [text, column] : titles) {
        if (text == title) {
            return static_cast<std::size_t>(column);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<DealRowCells>> deal_rows_of_sheet(const SheetTexts& sheet,
                                                            std::string& error) {
    // sheet column → deal list column
    std::vector<std::optional<std::size_t>> places;
    std::vector<bool> found(kDealRowColumns, false);
    if (!sheet.empty()) {
        for (const std::string& title : sheet.front()) {
            places.push_back(column_of_title(title));
            if (places.back()) {
                found[*places.back()] = true;
            }
        }
    }
    if (!found[kDealTimeColumn] || !found[kDealAddressColumn] || !found[kDealPriceColumn]) {
        error =
            "not a deal list export: its first row lacks the titles 价格, 成交时间 and 交易地址";
        return std::nullopt;
    }
    std::vector<DealRowCells> rows;
    // The title check above guarantees a first row, so size() - 1 cannot wrap.
    rows.reserve(sheet.size() - 1);
    for (std::size_t r = 1; r < sheet.size(); ++r) {
        DealRowCells row(kDealRowColumns);
        // Cells past the title row's width are dropped, and a short row leaves its missing columns
        // empty. When two titles map to one column, the later sheet column's cell wins.
        for (std::size_t c = 0; c < sheet[r].size() && c < places.size(); ++c) {
            if (places[c]) {
                row[*places[c]] = sheet[r][c];
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace quvolo
