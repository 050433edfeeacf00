#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

#include "deals/deal_controls.h"
#include "deals/deal_crawl_state.h"
#include "history/history_recorder.h"
#include "selection/page_reader.h"
#include "text/date_time.h"
#include "ui/desktop.h"
#include "ui/pacer.h"

namespace quvolo {

struct DealCrawlEnvironment {
    std::string trading_host;
    PageReader read_page;
    ui::Desktop& desktop;
    ui::Pacer& pacer;
    std::stop_token stop;
    std::function<DateTime()> now = local_now;
    // Keeps every page's deals in the price history; none keeps nothing.
    history::HistoryRecorder* history = nullptr;
    // With no pause between pages, sends the next page's request before this page is cut and
    // written, so the server answers meanwhile; none reads each page in its turn.
    PageStarter start_page;
};

// "查询完毕！", followed by what the result lacks when pages failed or the budget ran out.
std::string query_finished_text(int failed_pages, bool over_budget, std::int64_t rows);

// Reads every page of recent completed deals for the chosen game, area, server and goods type
// into the deal list, the pages read last on top, then summarizes them and keeps a snapshot.
// The caller has claimed state.busy; the crawl releases it when it ends, however it ends.
void crawl_deals(const DealCrawlControls& controls, DealCrawlState& state,
                 const DealCrawlEnvironment& environment);

}  // namespace quvolo
