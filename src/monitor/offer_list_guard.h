#pragma once

#include <cstdint>
#include <mutex>
#include <stop_token>

#include "selection/write_turns.h"

namespace quvolo {

// The open-offer list, its two value lists and its figures have one writer at a time: a query,
// a monitor check or a choice that empties the list claims them, which stops the writer before
// it (its request in flight too) and drops its later writes. Reordering and colouring the rows
// go through turns().hold, so they never fall between a row and its cells.
class OfferListGuard {
  public:
    struct Claim {
        std::uint64_t turn = 0;
        std::stop_source stop;
    };

    Claim claim() {
        std::lock_guard lock(mutex_);
        newest_stop_.request_stop();
        newest_stop_ = std::stop_source();
        return {turns_.begin(), newest_stop_};
    }

    WriteTurns& turns() { return turns_; }

  private:
    std::mutex mutex_;
    WriteTurns turns_;
    std::stop_source newest_stop_;
};

}  // namespace quvolo
