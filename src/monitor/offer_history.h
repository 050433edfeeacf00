#pragma once

#include <vector>

#include "history/history_recorder.h"
#include "monitor/offer_page.h"
#include "selection/monitor_choice_loads.h"
#include "text/date_time.h"

namespace quvolo {

// "YYYY-MM-DD HH:MM:SS".
std::string history_time_text(const DateTime& when);

// Hands one page of offers, read at `read_at`, to the history; nothing without a recorder.
void record_offer_page(history::HistoryRecorder* recorder, const MonitorChoiceLists& choices,
                       const std::vector<OfferCut>& offers, const DateTime& read_at);

}  // namespace quvolo
