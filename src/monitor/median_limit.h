#pragma once

#include <optional>
#include <string>

#include "history/history.h"
#include "monitor/offer_controls.h"

namespace quvolo {

// The days whose median the relative limit of the monitor is measured against, today included.
inline constexpr int kMedianLimitDays = 7;

// The relative limit as one check reads it: "单价低于近7日中位数的 X%".
struct MedianLimit {
    // 编辑框_低于中位数 holds more than blanks. Unset, the monitor works on the four limits alone.
    bool set = false;
    std::optional<double> median;
    // X % of the median: the unit price must stay below it. Empty while set means no median
    // could be had, and then no offer passes.
    std::optional<double> bound;
    std::string reason;  // GBK: why there is no bound
};

// Reads 编辑框_低于中位数 and, when it is set, the target's median unit price over the last
// kMedianLimitDays days from the history. Reads the history: never on the window's thread.
// `history` is nullptr while the history is off.
MedianLimit read_median_limit(const PriceLimitFields& limits, history::HistoryQueries* history,
                              const std::optional<history::Target>& target,
                              history::DayNumber today);

// inside_price_limits with the relative limit: unset, exactly the four limits; set, the unit
// price must also lie below the bound, and with 编辑框_单价小于 empty the bound stands in for
// it as the upper unit-price limit. Without a bound nothing passes.
bool inside_price_limits(double unit_price, double price, const PriceLimitFields& limits,
                         const MedianLimit& median);

// What 标签_监控 says of the relative limit during a check, GBK; empty while it is unset.
std::string median_limit_text(const MedianLimit& median);

}  // namespace quvolo
