#pragma once

#include <functional>
#include <optional>
#include <stop_token>

#include "history/history_recorder.h"
#include "monitor/offer_controls.h"
#include "monitor/offer_list_guard.h"
#include "selection/page_reader.h"
#include "text/date_time.h"
#include "ui/desktop.h"
#include "ui/pacer.h"

namespace quvolo {

struct OfferReadEnvironment {
    PageReader read_page;
    ui::Pacer& pacer;
    std::function<DateTime()> now;
    std::stop_token stop;
    // Keeps every page of offers in the price history; none keeps nothing.
    history::HistoryRecorder* history = nullptr;
};

// The click on 未交易信息, on the window's thread: removes the cell marks, refuses a missing
// choice and a running monitor, and otherwise claims the offer list for a new query.
std::optional<OfferListGuard::Claim> begin_open_offer_query(const MonitorControls& controls,
                                                            OfferListGuard& guard,
                                                            ui::Desktop& desktop);

// Every open offer of the chosen server: the first page gives the page count, then each
// numbered page goes on top of the list, a second apart, and the figures follow. Writes only
// while its claim is the newest; a newer claim or the environment's stop ends it at once.
void query_open_offers(const OfferQueryControls& controls, OfferListGuard& guard,
                       const OfferListGuard::Claim& claim, const OfferReadEnvironment& environment);

}  // namespace quvolo
