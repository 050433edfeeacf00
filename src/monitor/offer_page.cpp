/*
 * Cuts a search page of open offers into rows. The offers' block is split into pieces, and each
 * piece is searched between fixed markers for method, title, goods type, price, unit price and
 * address. cut_offers charges each offer's texts to a list budget and stops at the first that does
 * not fit. offer_pairs keeps only the two texts a monitor tick compares. Page addresses come from
 * the server address, and the page count comes from the pager.
 */
#include "monitor/offer_page.h"

#include <algorithm>

#include "deals/deal_page.h"
#include "text/gbk_literal.h"
#include "text/gbk_search.h"
#include "text/numbers.h"
#include "text/split.h"
#include "text/text_between.h"

namespace quvolo {
namespace {

std::string trade_method(std::string_view piece) {
    const std::string icon = text_between(piece, "<li class=\"tt\"><span class=\"", "\"");
    // Any other icon class, or none, leaves the method cell empty.
    if (icon == "ico_ji") {
        return GBK("寄");
    }
    if (icon == "ico_bao") {
        return GBK("保");
    }
    return {};
}

std::string price_text(std::string_view piece) {
    return text_between(piece, "<strong>", "</strong>");
}

std::string unit_value(std::string_view piece) {
    return text_between(piece, "</li><li>", GBK("元"));
}

// The unit price as shown (up to "</li>") and its number text (up to "元"), each as
// text_between cuts it, from one search of the marker before them.
void cut_unit_price(std::string_view piece, OfferCut& offer) {
    constexpr std::string_view left = "</li><li>";
    // Both cuts below start from this one marker position, so the marker is searched only once.
    const int left_at = find_text(piece, left);
    if (left_at == -1) {
        return;
    }
    const int from = left_at + static_cast<int>(left.size());
    const auto up_to = [&](std::string_view right) {
        const int right_at = find_text(piece, right, from);
        return right_at == -1 ? std::string()
                              : std::string(piece.substr(from - 1, right_at - from));
    };
    offer.cells[kOfferUnitPriceColumn] = up_to("</li>");
    offer.unit_value = up_to(GBK("元"));
}

}  // namespace

std::string offer_page_address(std::string_view server_address, std::int64_t n) {
    return text_between(server_address, "http://", "-0-0-0-0") + "-0-0-0-" + std::to_string(n) +
           ".shtml";
}

std::int64_t offer_page_count(std::string_view page) {
    // A negative count becomes 0 and a huge one becomes kMostOfferPages, which bounds how many
    // pages a query requests.
    return std::clamp<std::int64_t>(
        text_to_integer(text_between(page, "pagerBottom_input&#39;,", ")")), 0, kMostOfferPages);
}

bool offer_page_read(std::string_view page) {
    return offer_page_count(page) > 0;
}

std::vector<std::string> offer_pieces(std::string_view page) {
    const std::string block = text_between(page, "<div class=\"sin_pdlbox\" >", "<form method=");
    // Splitting at each "sin_pdlbox" gives one piece per offer, keeping at most kMostOffersPerPage
    // pieces.
    return split_text_leading(block, "sin_pdlbox", kMostOffersPerPage);
}

OfferCut cut_offer(std::string_view piece) {
    OfferCut offer;
    offer.cells[kOfferMethodColumn] = trade_method(piece);
    offer.cells[kOfferTitleColumn] = text_between(piece, "_blank\">", "</a></li>");
    offer.cells[kOfferTypeColumn] = text_between(piece, GBK("所有商品\">"), "</a></li>");
    offer.cells[kOfferPriceColumn] = price_text(piece);
    cut_unit_price(piece, offer);
    offer.cells[kOfferAddressColumn] = text_between(piece, "<a href=\"", "\"");
    offer.price_value = price_value(offer.cells[kOfferPriceColumn]);
    return offer;
}

std::vector<OfferCut> cut_offers(std::string_view page, ui::ListBudget& budget) {
    std::vector<OfferCut> offers;
    for (const std::string& piece : offer_pieces(page)) {
        OfferCut offer = cut_offer(piece);
        // The number cell and the two hidden rows are kept with the cells.
        std::size_t bytes =
            kSequenceNumberBytes + offer.price_value.size() + offer.unit_value.size();
        for (const std::string& cell : offer.cells) {
            bytes += cell.size();
        }
        // The budget is charged all text bytes plus seven cells and two hidden rows. Once it
        // refuses, the page's later offers are dropped, even smaller ones.
        if (!budget.take(bytes, offer.cells.size() + 2)) {
            break;
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}

std::vector<OfferPair> offer_pairs(std::string_view page) {
    std::vector<OfferPair> pairs;
    for (const std::string& piece : offer_pieces(page)) {
        // Unlike cut_offers, no budget applies, so every piece gives a pair.
        pairs.push_back({unit_value(piece), price_text(piece)});
    }
    return pairs;
}

}  // namespace quvolo
