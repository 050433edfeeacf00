#pragma once

#include <cstddef>

namespace quvolo::ui {

// What the texts a job keeps from its answers may take. Each text counts its bytes plus what a
// string costs of its own, so that a flood of short texts counts too. Without it a hostile
// server could grow a list until memory runs out; the budgets are far above real pages.
class ListBudget {
  public:
    static constexpr std::size_t kPerText = 32;

    explicit ListBudget(std::size_t bytes) : left_(bytes) {}

    // Takes the cost of `texts` texts holding `bytes` bytes in all; false, taking nothing and
    // marking the budget spent, when they do not fit.
    bool take(std::size_t bytes, std::size_t texts) {
        const std::size_t cost = bytes + texts * kPerText;
        if (spent_ || cost > left_) {
            spent_ = true;
            return false;
        }
        left_ -= cost;
        return true;
    }
    // Whether a cost of `bytes` would still fit.
    bool has_room(std::size_t bytes) const { return !spent_ && bytes <= left_; }
    // Whether something did not fit.
    bool spent() const { return spent_; }

  private:
    std::size_t left_;
    bool spent_ = false;
};

// One list filled from one answer: the catalogue (about 100 kB real), areas, servers, types.
inline constexpr std::size_t kListBudgetMiB = 16;
// Every row of one crawl with its hidden values: 2,000 full real pages take about 60 MiB.
inline constexpr std::size_t kCrawlBudgetMiB = 256;

inline constexpr std::size_t mebibytes(std::size_t count) {
    return count << 20;
}

}  // namespace quvolo::ui
