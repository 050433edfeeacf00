#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "history/history.h"
#include "text/date_time.h"
#include "ui/clock.h"

namespace quvolo::testing {

// A history that answers every read with the figures (or the error) set last and records each
// read. The first reads can be held until released, so that a later read overtakes them.
class FixedHistory : public history::HistoryQueries {
  public:
    struct Read {
        history::Target target;
        int days = 0;
        history::DayNumber today = 0;
    };

    void answer(std::optional<history::HistoryFigures> figures, std::string error = {}) {
        std::lock_guard lock(mutex_);
        figures_ = std::move(figures);
        error_ = std::move(error);
    }
    // The first `reads` reads wait for release().
    void hold_first(std::size_t reads) {
        std::lock_guard lock(mutex_);
        held_reads_ = reads;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_reads_ = 0;
        }
        changed_.notify_all();
    }
    // Blocks until `count` reads have begun.
    void wait_for_reads(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return reads_.size() >= count; });
    }
    std::vector<Read> reads() const {
        std::lock_guard lock(mutex_);
        return reads_;
    }

    std::optional<history::HistoryFigures> figures(const history::Target& target, int days,
                                                   history::DayNumber today,
                                                   std::string& error) override {
        std::unique_lock lock(mutex_);
        const std::size_t index = reads_.size();
        reads_.push_back({target, days, today});
        // The answer is taken when the read begins, as a store reads what it holds then.
        const std::optional<history::HistoryFigures> answer = figures_;
        error = error_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return index >= held_reads_; });
        return answer;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<history::HistoryFigures> figures_;
    std::string error_;
    std::size_t held_reads_ = 0;
    std::vector<Read> reads_;
};

// A clock that always reads the same moment.
class FixedClock : public ui::Clock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime now() const override { return now_; }

  private:
    DateTime now_;
};

}  // namespace quvolo::testing
