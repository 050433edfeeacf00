#pragma once

#include <string>

#include "history/history_recorder.h"
#include "ui/job_services.h"

namespace quvolo {

// Base addresses ("http://host:port") a batch window reads.
struct BatchWindowHosts {
    std::string catalogue;
    std::string trading;
    std::string portal;
    std::string portal_gift;
};

// What a batch window's handlers are handed: the window's own jobs (its task runner, so that
// closing it stops them), its hosts and the sheet name every export uses.
struct BatchWindowServices {
    ui::JobServices jobs;
    BatchWindowHosts hosts;
    std::string sheet_name;  // GBK
    // Keeps the deals a scan reads in the price history; none keeps nothing.
    history::HistoryRecorder* history = nullptr;
};

}  // namespace quvolo
