#pragma once

#include <ostream>

#include "app/main_window_controls.h"

namespace quvolo::cli {

// How the crawl behind the printed list ended: pages that could not be read, and whether
// Ctrl+C stopped it (the list then holds what was read until then, without figures).
struct CrawlOutcome {
    int failed_pages = 0;
    bool stopped = false;
};

// The deal list as the deal tab shows it, with its target, its seven figures and the status
// bar, in UTF-8: one JSON object (target, columns, rows, figures, status, failed_pages,
// stopped), or a table aligned for a terminal.
void print_deal_json(std::ostream& out, const MainWindowControls& controls,
                     const CrawlOutcome& outcome);
void print_deal_table(std::ostream& out, const MainWindowControls& controls,
                      const CrawlOutcome& outcome);

}  // namespace quvolo::cli
