/*
 * Writes the open-offer list and its two hidden value lists, then derives the five figures from
 * the hidden lists. Each page's offers go on top with running numbers. Prices and unit prices go
 * to the hidden lists in page order. Sorting those lists numerically yields the lowest and highest
 * values.
 */
#include "monitor/offer_list.h"

#include "deals/deal_summary.h"
#include "deals/sort_list_view.h"

namespace quvolo {
namespace {

void set_low_and_high(ui::ReportList& values, ui::Label& low, ui::Label& high) {
    // Sorts ascending by the number in column 0, in place, so row 0 holds the lowest and the last
    // row the highest.
    sort_list_view(values, 0, SortType::number);
    low.set_caption(values.cell(0, 0));
    high.set_caption(values.cell(values.row_count() - 1, 0));
}

}  // namespace

void fill_offer_rows(const OfferListControls& controls, const std::vector<OfferCut>& offers,
                     std::int64_t number_base) {
    const auto count = static_cast<std::int64_t>(offers.size());
    // From the page's last offer up, so that its first ends on top with the highest number.
    for (std::int64_t j = count; j >= 1; --j) {
        const OfferCut& offer = offers[static_cast<std::size_t>(j - 1)];
        // With number_base 40 and three offers, the third offer is inserted first as 41. The
        // second goes above it as 42, and the first ends on top as 43.
        controls.成交信息1.insert_row(0, std::to_string(number_base + count - j + 1));
        for (int column = kOfferMethodColumn; column < kOfferColumns; ++column) {
            controls.成交信息1.set_cell(0, column, offer.cells[static_cast<std::size_t>(column)]);
        }
    }
    for (const OfferCut& offer : offers) {
        // Index -1 appends, so the hidden lists keep page order across pages.
        controls.总合_隐1.insert_row(-1, offer.price_value);
    }
    for (const OfferCut& offer : offers) {
        controls.单价_隐1.insert_row(-1, offer.unit_value);
    }
}

void compute_offer_figures(const OfferListControls& controls) {
    const OfferFigureLabels& figures = controls.figures;
    set_low_and_high(controls.总合_隐1, figures.标签_最低价1, figures.标签_最高价1);
    // The unit sum is taken before the unit list is sorted for its low and high.
    const std::string unit_sum = running_sum(controls.单价_隐1);
    figures.标签_平均单价1.set_caption(average_of_sum(unit_sum, controls.单价_隐1.row_count()));
    set_low_and_high(controls.单价_隐1, figures.标签_最低单价1, figures.标签_最高单价1);
}

void empty_offer_lists(const OfferListControls& controls) {
    controls.总合_隐1.clear();
    controls.单价_隐1.clear();
    controls.成交信息1.clear();
}

std::string offer_target(const MonitorChoiceLists& choices, const std::string& separator) {
    return choices.games.shown_choice() + separator + choices.areas.shown_choice() + separator +
           choices.servers.shown_choice() + separator + choices.types.shown_choice();
}

}  // namespace quvolo
