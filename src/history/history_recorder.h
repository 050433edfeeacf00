#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "history/history_records.h"
#include "history/history_writer.h"

namespace quvolo::history {

// Takes what the crawls, scans and offer reads hand it and writes it on a worker of its own,
// so a reader pays one queue push. The queue is bounded: when the writer falls this far behind
// (a locked disk, a flood of pages), newer records are dropped and the loss reported. Every
// failure goes to `report` (UTF-8 text, called on the recorder's worker), and the first write
// that succeeds after a failed one reports empty text (a loss stays reported); the readers go
// on either way.
class HistoryRecorder {
  public:
    using FailureReport = std::function<void(const std::string& message)>;

    static constexpr std::size_t kMostQueuedRows = 50'000;
    // Pages of deals that come a second apart are gathered this long and written together: a
    // transaction for a few pages, not for each. A flush or a close writes at once.
    static constexpr std::chrono::milliseconds kGatherWait{3000};
    static constexpr std::chrono::milliseconds kCloseWait{3000};

    HistoryRecorder(HistoryWriter& writer, FailureReport report,
                    std::size_t most_queued_rows = kMostQueuedRows,
                    std::chrono::milliseconds gather_wait = kGatherWait);
    // Closes with kCloseWait.
    ~HistoryRecorder();
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    void record_deals(std::vector<DealRecord> deals);
    // A list read again unchanged (a monitor reads its page every few seconds) is kept once:
    // only a list that differs from the last one kept for its target is written.
    void record_offers(OfferSnapshot snapshot);

    // Returns once everything recorded before the call is written or given up.
    void flush();
    // Writes what is queued for at most `wait`, drops (and reports) the rest, and ends the
    // worker; later records are dropped silently.
    void close(std::chrono::milliseconds wait = kCloseWait);

  private:
    using Item = std::variant<std::vector<DealRecord>, OfferSnapshot>;

    // The front of the queue and, when it holds deals, the deals queued right behind it, up
    // to kMostRowsAWrite: a writer that fell behind catches up a transaction at a time, not a
    // page at a time.
    struct Taken {
        Item item;
        std::size_t rows;
        std::size_t items;
    };
    static constexpr std::size_t kMostRowsAWrite = 20'000;
    Taken take_front();
    void push(Item item, std::size_t rows);
    // A flush or a close waits, or the queue holds a write's worth: no more gathering.
    bool hurried() const;
    void write_all();
    void report_dropped(std::size_t rows);
    void report_failure(const std::string& message);

    HistoryWriter& writer_;
    const FailureReport report_;
    const std::size_t most_queued_rows_;
    const std::chrono::milliseconds gather_wait_;

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::pair<Item, std::size_t>> queue_;
    std::optional<OfferSnapshot> last_offers_;  // the last list kept
    std::size_t queued_rows_ = 0;
    std::size_t dropped_rows_ = 0;  // not yet reported
    std::uint64_t pushed_ = 0, done_ = 0;
    bool closing_ = false, give_up_ = false;
    int flushes_ = 0;       // flushes waiting
    bool failing_ = false;  // the worker's own
    std::thread worker_;
};

}  // namespace quvolo::history
