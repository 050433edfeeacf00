/*
 * Maps clicks on the open-offer list's column titles to a toggled sort, and opens the selected
 * offer's address.
 */
#include "monitor/offer_list_header.h"

#include <array>
#include <optional>

#include "deals/header_sort.h"
#include "monitor/offer_page.h"

namespace quvolo {
namespace {

// One entry per column in column order; nullopt keeps the address column from sorting.
constexpr std::array<std::optional<SortType>, kOfferColumns> kOfferListTypes{
    SortType::number, SortType::text,   SortType::text, SortType::text,
    SortType::number, SortType::number, std::nullopt};

}  // namespace

void sort_offer_list_by_header(ui::ReportList& 成交信息1, ui::Label& 透明标签_排序1, int column) {
    sort_by_header_toggle(成交信息1, 透明标签_排序1, column, kOfferListTypes);
}

void open_offer_page(const ui::ReportList& 成交信息1, ui::Desktop& desktop) {
    desktop.open_in_browser(成交信息1.cell(成交信息1.selected_row(), kOfferAddressColumn));
}

}  // namespace quvolo
