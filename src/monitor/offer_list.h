#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "monitor/offer_controls.h"
#include "monitor/offer_page.h"

namespace quvolo {

// Puts one page's offers on top of the list in page order, numbered so that the list counts
// its rows from the bottom: the page's first offer gets number_base + offers.size(). Adds each
// offer's price and unit price values to the two hidden lists.
void fill_offer_rows(const OfferListControls& controls, const std::vector<OfferCut>& offers,
                     std::int64_t number_base);

// Sorts the two hidden lists and sets the five figures: lowest and highest as the value texts
// were cut, the average of the unit prices summed to 13 digits at each step and rounded to 3
// places. Without offers all five are empty.
void compute_offer_figures(const OfferListControls& controls);

// Empties the list and its two hidden lists.
void empty_offer_lists(const OfferListControls& controls);

// The names of the selected game, area, server and goods type, joined by separator.
std::string offer_target(const MonitorChoiceLists& choices, const std::string& separator);

}  // namespace quvolo
