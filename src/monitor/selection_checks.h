#pragma once

#include "selection/monitor_choice_loads.h"
#include "ui/desktop.h"

namespace quvolo {

// Whose refusal a missing choice gets: the open-offer query's or the monitor's.
enum class OfferPurpose { query, monitor };

// True when a game, a goods type, an area and a server are chosen; otherwise tells the user
// which is missing first, in that order, and returns false.
bool offer_choices_complete(const MonitorChoiceLists& choices, OfferPurpose purpose,
                            ui::Desktop& desktop);

// The refusal of a box that names what is wrong (title "警告", exclamation icon).
void warn(ui::Desktop& desktop, const std::string& text);

}  // namespace quvolo
