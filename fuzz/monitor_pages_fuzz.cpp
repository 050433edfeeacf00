#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz_check.h"
#include "monitor/offer_page.h"
#include "selection/link_list.h"
#include "text/gbk_literal.h"

using quvolo::fuzz::check;

// Any page cuts into a bounded number of offers and links, each offer a pair of the tick's, its
// texts pieces of the page and its trade method one of the three.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto n = input.ConsumeIntegral<std::int64_t>();
    const std::string page = input.ConsumeRemainingBytesAsString();

    quvolo::ui::ListBudget budget(quvolo::ui::mebibytes(256));
    const auto offers = quvolo::cut_offers(page, budget);
    check(offers.size() <= quvolo::kMostOffersPerPage);
    check(offers.size() == quvolo::offer_pairs(page).size());
    for (const quvolo::OfferCut& offer : offers) {
        for (const std::string& cell : offer.cells) {
            check(cell.size() <= page.size());
        }
        check(offer.price_value.size() <= offer.cells[quvolo::kOfferPriceColumn].size());
        const std::string& method = offer.cells[quvolo::kOfferMethodColumn];
        check(method.empty() || method == GBK("寄") || method == GBK("保"));
    }
    const std::int64_t pages = quvolo::offer_page_count(page);
    check(pages >= 0 && pages <= quvolo::kMostOfferPages);
    check(quvolo::offer_page_address(page, n).ends_with("-0-0-0-" + std::to_string(n) + ".shtml"));
    check(quvolo::cut_page_links(page, "'>").size() <= quvolo::kMostPageLinks);
    return 0;
}
