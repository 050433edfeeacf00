/*
 * Builds the monitor's relative price limit from 编辑框_低于中位数 and the history's median, applies it
 * together with the other price fields, and words it for the monitor label. read_median_limit runs
 * first, on a worker; its MedianLimit then feeds inside_price_limits and median_limit_text.
 */
#include "monitor/median_limit.h"

#include "monitor/price_limits.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"
#include "text/numbers.h"

namespace quvolo {
namespace {

bool blank(const std::string& text) {
    // Only spaces and tabs count as blank, and an empty string is blank too.
    return text.find_first_not_of(" \t") == std::string::npos;
}

MedianLimit without_bound(std::string reason) {
    return {
        .set = true, .median = std::nullopt, .bound = std::nullopt, .reason = std::move(reason)};
}

}  // namespace

MedianLimit read_median_limit(const PriceLimitFields& limits, history::HistoryQueries* history,
                              const std::optional<history::Target>& target,
                              history::DayNumber today) {
    const std::string percent_text = limits.编辑框_低于中位数.text();
    if (blank(percent_text)) {
        // A blank percent leaves the limit unset, so the four fields alone decide.
        return {};
    }
    if (!history) {
        return without_bound(GBK("价格历史已关闭"));
    }
    if (!target) {
        return without_bound(GBK("没有选定游戏"));
    }
    std::string error;
    const auto figures = history->figures(*target, kMedianLimitDays, today, error);
    if (!figures) {
        return without_bound(GBK("价格历史读取失败：") + utf8_to_gbk(error));
    }
    if (!figures->window.median) {
        return without_bound(GBK("近7日没有成交记录"));
    }
    const double median = *figures->window.median;
    // Example: a median of 8.0 with 90 in the field gives a bound of 8.0 × 90 / 100 = 7.2.
    return {.set = true,
            .median = median,
            .bound = median * text_to_number(percent_text) / 100,
            .reason = {}};
}

bool inside_price_limits(double unit_price, double price, const PriceLimitFields& limits,
                         const MedianLimit& median) {
    if (!median.set) {
        return inside_price_limits(unit_price, price, limits);
    }
    // Without a bound every offer fails here, so a missing median never raises an alarm.
    if (!median.bound || !price_less(unit_price, *median.bound)) {
        return false;
    }
    const std::string unit_below = limits.编辑框_单价小于.text();
    // An empty 编辑框_单价小于 is skipped because the bound already caps the unit price; the remaining
    // limits are still checked.
    return (blank(unit_below) || price_less(unit_price, text_to_number(unit_below))) &&
           inside_other_price_limits(unit_price, price, limits);
}

std::string median_limit_text(const MedianLimit& median) {
    if (!median.set) {
        return {};
    }
    if (!median.bound) {
        return GBK("近7日中位数不可用（") + median.reason + GBK("），按中位数的条件不报警");
    }
    return GBK("近7日单价中位数 ") + number_to_text(round_to(*median.median, 4)) +
           GBK("，单价低于 ") + number_to_text(round_to(*median.bound, 4)) + GBK(" 才报警");
}

}  // namespace quvolo
