#pragma once

#include <string>
#include <vector>

#include "history/history_records.h"

namespace quvolo::history {

// Where the recorder writes to: the store, or a test's stand-in.
class HistoryWriter {
  public:
    virtual ~HistoryWriter() = default;
    // False, with SQLite's reason in `error`, when nothing was written.
    virtual bool write_deals(const std::vector<DealRecord>& deals, std::string& error) = 0;
    virtual bool write_offers(const OfferSnapshot& snapshot, std::string& error) = 0;
};

}  // namespace quvolo::history
