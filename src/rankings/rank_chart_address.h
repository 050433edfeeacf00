#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace quvolo {

// The address of the rank-change chart found by the ranking load that wrote last; one for the
// whole program, read by the chart window. Replaced whole, so a reader never sees half of one.
class RankChartAddress {
  public:
    std::string get() const {
        std::lock_guard lock(mutex_);
        return address_;
    }
    void set(std::string_view address) {
        std::lock_guard lock(mutex_);
        address_ = address;
    }

  private:
    mutable std::mutex mutex_;
    std::string address_;
};

}  // namespace quvolo
