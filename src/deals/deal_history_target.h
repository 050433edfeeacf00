#pragma once

#include <optional>

#include "history/history.h"
#include "selection/deal_choice_lists.h"

namespace quvolo {

// The history target of the deal tab's choices: the identifiers a crawl would query ("-1"
// where it covers all) and the chosen names in UTF-8. Empty without a chosen game.
std::optional<history::Target> deal_history_target(const DealChoiceLists& choices);

}  // namespace quvolo
