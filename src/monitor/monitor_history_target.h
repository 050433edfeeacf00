#pragma once

#include <optional>
#include <string_view>

#include "history/history.h"
#include "selection/monitor_choice_loads.h"

namespace quvolo {

// The goods type, area and server identifiers a search page's address names: the "t", "a" and
// "s" parts of ".../search/<game>/t<type>-a<area>-s<server>-….shtml". A part the address does
// not name stays "-1"; the game is left as it is.
void read_search_address_ids(std::string_view address, history::Target& target);

// The history target of the monitor tab's choices: the game's identifier and the identifiers
// the deepest chosen page names, with the chosen names in UTF-8. Empty without a chosen game.
std::optional<history::Target> monitor_history_target(const MonitorChoiceLists& choices);

}  // namespace quvolo
