/*
 * Reads the trading site's deal-list pages. deal_list_address builds a page's request, and
 * deal_page_read and deal_page_count check the page and size the crawl. deal_pieces splits its
 * deal block into one piece per deal, and cut_deals cuts each piece into cells with the markers of
 * deal_field_passes while charging a list budget. Every cut text is a view into the page, so the
 * page must outlive it.
 */
#include "deals/deal_page.h"

#include <algorithm>

#include "text/gbk_literal.h"
#include "text/gbk_search.h"
#include "text/numbers.h"
#include "text/split.h"
#include "text/text_between.h"

namespace quvolo {

namespace {

// The sequence number and the two hidden values, kept with a deal's cells.
constexpr std::size_t kHiddenTexts = 3;

// The footer is the text between the pager item's opening tag and "页</li>"; deal_page_read treats
// an empty result as no footer.
std::string_view deal_footer(std::string_view page) {
    return view_between(page, "<li class=\"yeshu\">", GBK("页</li>"));
}

}  // namespace

std::string deal_list_address(std::string_view trading_host, const DealQueryIds& ids,
                              std::int64_t page) {
    return std::string(trading_host) +
           "/list/viewlastestdeallist.aspx?ts=-1&offerid=&gm=" + ids.game +
           "&raceid=-1&ga=" + ids.area + "&gs=" + ids.server + "&bt=" + ids.type +
           "&sort=LastRefresh_DESC&section=-1_-1&pg=" + std::to_string(page) + "&ps=80";
}

std::int64_t deal_page_count(std::string_view page) {
    // Spaces are removed before parsing, so a pager text " 12 " counts 12 pages. The clamp keeps
    // the result within 0 to kMostDealPages.
    const std::string pager = replace_all(text_between(page, GBK("单，共"), GBK("页")), " ", "");
    return std::clamp<std::int64_t>(text_to_integer(pager), 0, kMostDealPages);
}

std::vector<std::string_view> deal_pieces(std::string_view page) {
    constexpr std::string_view separator = " </div><div class=\"listmain";
    const std::string_view block =
        view_between(page, GBK(">成交时间</li>"), "<div class=\"pagebox beta\">");
    return split_views_leading(block, separator, kMostDealsPerPage);
}

bool deal_page_read(std::string_view page) {
    return !deal_footer(page).empty();
}

std::string deal_count_text(std::string_view page) {
    return text_between(deal_footer(page), GBK("共 "), GBK(" 单"));
}

const std::vector<DealField>& deal_field_passes() {
    static const std::vector<DealField> passes{
        {1, "_blank\">", "</a></li>"},
        {kDealAddressColumn, "<a href=\"", "\""},
        {kDealUnitPriceColumn, "<span class=\"orange\">", "</span></li>"},
        {2, GBK("<li>游戏/区/服/阵营："), "</li>"},
        {3,
         "            <ul class=\"li2\">\r\n"
         "                <li class=\"in_ac\">",
         "</li>"},
        {kDealPriceColumn, "<li class=\"orange\">", GBK("元</li>")},
        // The marker takes the year's leading "20" with it.
        {kDealTimeColumn, "<li class=\"in_ac\">20", "</li>"},
    };
    return passes;
}

std::string price_value(std::string_view price_cell) {
    return replace_all(price_cell, ",", "");
}

std::string unit_price_value(std::string_view unit_price_cell) {
    // With 元 at byte 5 of "12.5 元", the cut keeps bytes 0 to 3, which is "12.5". Any position
    // below 1 gives empty text.
    const int yuan = find_text(unit_price_cell, GBK("元"));
    return yuan < 1 ? std::string() : std::string(unit_price_cell.substr(0, yuan - 1));
}

std::vector<DealCells> cut_deals(const std::vector<std::string_view>& pieces,
                                 ui::ListBudget& budget) {
    const std::vector<DealField>& fields = deal_field_passes();
    std::vector<DealCells> deals;
    for (const std::string_view piece : pieces) {
        DealCells cells;
        cells.reserve(fields.size());
        // Each deal is charged its sequence number and each cell's bytes. The price and unit price
        // are charged a second time for their hidden copies. The deal also counts as 7 cells plus
        // 3 hidden texts.
        std::size_t bytes = kSequenceNumberBytes;
        for (const DealField& field : fields) {
            cells.emplace_back(view_between(piece, field.left, field.right));
            const bool hidden_too =
                field.column == kDealPriceColumn || field.column == kDealUnitPriceColumn;
            bytes += cells.back().size() * (hidden_too ? 2 : 1);
        }
        // The first deal the budget refuses stops the loop, so the kept deals are a leading run of
        // the pieces.
        if (!budget.take(bytes, fields.size() + kHiddenTexts)) {
            break;
        }
        deals.push_back(std::move(cells));
    }
    return deals;
}

std::size_t most_budget_of_deals(std::string_view page) {
    const std::size_t texts = deal_field_passes().size() + kHiddenTexts;
    // Fields may overlap in a made-up piece, and two are kept twice.
    const std::size_t copies_of_a_piece = deal_field_passes().size() + 2;
    // This bounds the charge whatever the page holds: up to kMostDealsPerPage deals of fixed
    // costs, plus 9 cell copies that can each be at most the whole page.
    return kMostDealsPerPage * (kSequenceNumberBytes + texts * ui::ListBudget::kPerText) +
           copies_of_a_piece * page.size();
}

}  // namespace quvolo
