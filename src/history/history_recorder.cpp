/*
 * Hands deal pages and offer lists from reader threads to one worker thread through a bounded
 * deque guarded by `lock_`, which writes them through `writer_`. Producers push under the lock and
 * signal `changed_`. The worker may wait briefly to gather deal pages, merges adjacent deal items
 * into one write, and signals back. Each pushed item raises `pushed_` and each finished or
 * discarded item raises `done_`; flush and close wait on these two counters.
 */
#include "history/history_recorder.h"

#include <iterator>
#include <utility>

namespace quvolo::history {

// `worker_` is declared last, so the thread starts only after every other member is built.
HistoryRecorder::HistoryRecorder(HistoryWriter& writer, FailureReport report,
                                 std::size_t most_queued_rows,
                                 std::chrono::milliseconds gather_wait)
    : writer_(writer),
      report_(std::move(report)),
      most_queued_rows_(most_queued_rows),
      gather_wait_(gather_wait),
      worker_([this] { write_all(); }) {}

HistoryRecorder::~HistoryRecorder() {
    close();
}

void HistoryRecorder::record_deals(std::vector<DealRecord> deals) {
    if (!deals.empty()) {
        const std::size_t rows = deals.size();
        push(std::move(deals), rows);
    }
}

void HistoryRecorder::record_offers(OfferSnapshot snapshot) {
    {
        const std::lock_guard lock(lock_);
        // Only the single last kept list is compared, so lists of two targets read in turn are all
        // written.
        if (last_offers_ && last_offers_->target == snapshot.target &&
            last_offers_->offers == snapshot.offers) {
            return;
        }
        last_offers_ = snapshot;
    }
    // One row for the read itself plus one for each offer.
    const std::size_t rows = snapshot.offers.size() + 1;
    push(std::move(snapshot), rows);
}

void HistoryRecorder::push(Item item, std::size_t rows) {
    {
        const std::lock_guard lock(lock_);
        if (closing_) {
            return;
        }
        // The whole item is dropped, not trimmed. Its rows are counted for the worker to report.
        if (queued_rows_ + rows > most_queued_rows_) {
            dropped_rows_ += rows;
        } else {
            queued_rows_ += rows;
            queue_.emplace_back(std::move(item), rows);
            ++pushed_;
        }
    }
    changed_.notify_all();
}

void HistoryRecorder::report_dropped(std::size_t rows) {
    report_failure("写入跟不上，丢弃了 " + std::to_string(rows) + " 条记录");
}

void HistoryRecorder::report_failure(const std::string& message) {
    if (report_) {
        report_(message);
    }
}

bool HistoryRecorder::hurried() const {
    return closing_ || flushes_ > 0 || queued_rows_ >= kMostRowsAWrite;
}

void HistoryRecorder::write_all() {
    std::unique_lock lock(lock_);
    bool gathered = false;
    for (;;) {
        // A drop count alone wakes the worker so that the loss is reported even with nothing
        // queued.
        changed_.wait(lock, [this] { return !queue_.empty() || dropped_rows_ > 0 || closing_; });
        if (dropped_rows_ > 0) {
            const std::size_t dropped = std::exchange(dropped_rows_, 0);
            // The report runs unlocked, so a callback that takes time does not hold up producers.
            lock.unlock();
            report_dropped(dropped);
            lock.lock();
        }
        if (queue_.empty()) {
            if (closing_) {
                return;
            }
            continue;
        }
        // Once close has given up, queued items are discarded but still counted in `done_`, so a
        // waiting flush returns.
        if (give_up_) {
            std::size_t rows = 0;
            for (const auto& queued : queue_) {
                rows += queued.second;
            }
            done_ += queue_.size();
            queue_.clear();
            queued_rows_ = 0;
            lock.unlock();
            report_dropped(rows);
            lock.lock();
            changed_.notify_all();
            continue;
        }
        // Waits at most once for each front item. After the timed wait the loop starts again, so a
        // queued drop is reported and a close or flush is noticed first.
        if (!gathered && std::holds_alternative<std::vector<DealRecord>>(queue_.front().first) &&
            !hurried()) {
            changed_.wait_for(lock, gather_wait_, [this] { return hurried(); });
            gathered = true;
            continue;
        }
        gathered = false;
        // Several queued items may come out as one, and `items` tells how many pushes this write
        // settles.
        auto [item, rows, items] = take_front();
        lock.unlock();
        std::string error;
        const bool written = std::visit(
            [&](const auto& records) {
                if constexpr (std::is_same_v<std::decay_t<decltype(records)>, OfferSnapshot>) {
                    return writer_.write_offers(records, error);
                } else {
                    return writer_.write_deals(records, error);
                }
            },
            item);
        // A failure is reported on every failed write. Only the first success after a failure
        // reports empty text.
        if (!written) {
            report_failure(error);
        } else if (failing_) {
            report_failure("");
        }
        failing_ = !written;
        lock.lock();
        // `done_` counts pushed items, not writes, so it can reach a flush's `pushed_` target.
        queued_rows_ -= rows;
        done_ += items;
        changed_.notify_all();
    }
}

HistoryRecorder::Taken HistoryRecorder::take_front() {
    Taken taken{std::move(queue_.front().first), queue_.front().second, 1};
    queue_.pop_front();
    auto* deals = std::get_if<std::vector<DealRecord>>(&taken.item);
    // The size is checked before each merge, so one write can go past kMostRowsAWrite by one
    // page's rows.
    while (deals && !queue_.empty() && deals->size() < kMostRowsAWrite) {
        auto* more = std::get_if<std::vector<DealRecord>>(&queue_.front().first);
        if (!more) {
            break;
        }
        deals->insert(deals->end(), std::make_move_iterator(more->begin()),
                      std::make_move_iterator(more->end()));
        taken.rows += queue_.front().second;
        ++taken.items;
        queue_.pop_front();
    }
    return taken;
}

void HistoryRecorder::flush() {
    std::unique_lock lock(lock_);
    // Only items pushed before this point are waited for. Raising `flushes_` makes `hurried()` cut
    // a gathering wait short.
    const std::uint64_t target = pushed_;
    ++flushes_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return done_ >= target; });
    --flushes_;
}

void HistoryRecorder::close(std::chrono::milliseconds wait) {
    {
        std::unique_lock lock(lock_);
        if (closing_) {
            return;
        }
        // From here the worker writes what is queued without gathering, and takes nothing new.
        closing_ = true;
        changed_.notify_all();
        const std::uint64_t target = pushed_;
        // Returns early once the target is reached. On a timeout, the worker's next pass drops and
        // reports whatever is left.
        changed_.wait_for(lock, wait, [&] { return done_ >= target; });
        give_up_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

}  // namespace quvolo::history
