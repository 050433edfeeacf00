#include <cstdint>
#include <string>

#include "deals/deal_page.h"
#include "fuzz_check.h"
#include "ui/list_budget.h"

using quvolo::fuzz::check;

// A deal-list page as a hostile server may send it: whatever the page, the cutting keeps to its
// bounds and every deal gets one cell per pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    const std::int64_t pages = quvolo::deal_page_count(page);
    check(pages >= 0 && pages <= quvolo::kMostDealPages);
    quvolo::deal_page_read(page);
    quvolo::deal_count_text(page);
    const auto pieces = quvolo::deal_pieces(page);
    check(pieces.size() <= quvolo::kMostDealsPerPage);
    quvolo::ui::ListBudget budget(quvolo::ui::mebibytes(1));
    const auto deals = quvolo::cut_deals(pieces, budget);
    check(deals.size() <= pieces.size());
    for (const auto& cells : deals) {
        check(cells.size() == quvolo::deal_field_passes().size());
        quvolo::price_value(cells[quvolo::kDealPriceColumn]);
        quvolo::unit_price_value(cells[quvolo::kDealUnitPriceColumn]);
    }
    return 0;
}
