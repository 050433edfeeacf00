#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/list_budget.h"

namespace quvolo {

// The columns of the open-offer list 成交信息1.
inline constexpr int kOfferNumberColumn = 0;
inline constexpr int kOfferMethodColumn = 1;
inline constexpr int kOfferTitleColumn = 2;
inline constexpr int kOfferTypeColumn = 3;
inline constexpr int kOfferPriceColumn = 4;
inline constexpr int kOfferUnitPriceColumn = 5;
inline constexpr int kOfferAddressColumn = 6;
inline constexpr int kOfferColumns = 7;

// One open offer as cut from its piece of a page: the cells of its row (the number cell left
// empty) and its two values for the figures.
struct OfferCut {
    std::array<std::string, kOfferColumns> cells;
    std::string price_value;  // the price without its thousands commas
    std::string unit_value;   // the unit price's number text, before "元"
};

// The unit price number text and the price text of one offer, as a monitor tick keeps them.
struct OfferPair {
    std::string unit_value;
    std::string price_text;
};

// A real server shows 20 to 80 offers a page and a few dozen pages; a hostile page gives no
// more than these.
inline constexpr std::size_t kMostOffersPerPage = 200;
inline constexpr std::int64_t kMostOfferPages = 2000;

// Page n of the server's open offers: the server's address without "http://", cut before its
// first "-0-0-0-0", then "-0-0-0-n.shtml". Without either marker only the ending remains.
std::string offer_page_address(std::string_view server_address, std::int64_t n);

// The page count of the pager, 0 without one, at most kMostOfferPages.
std::int64_t offer_page_count(std::string_view page);

// Whether a page of a listing that has pages was read whole: its pager stands after the
// offers, so a failed request, an error page or a body cut short has none.
bool offer_page_read(std::string_view page);

// The offers of a page, each the piece of the page that holds it, in page order.
std::vector<std::string> offer_pieces(std::string_view page);

OfferCut cut_offer(std::string_view piece);

// The offers of a page whose texts the budget still holds; the first that does not fit ends it.
std::vector<OfferCut> cut_offers(std::string_view page, ui::ListBudget& budget);

// What a tick compares, one pair per offer of the page.
std::vector<OfferPair> offer_pairs(std::string_view page);

}  // namespace quvolo
