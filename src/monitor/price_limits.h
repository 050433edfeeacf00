#pragma once

#include <string_view>

#include "monitor/offer_controls.h"

namespace quvolo {

// Whether an offer falls strictly inside the four limits, each by more than 1e-7: unit price
// below 编辑框_单价小于 and above 编辑框_单价大于, price below 编辑框_价格小于 and above
// 编辑框_价格大于. Each field is read when its test comes, so an edit counts at once; an
// empty or non-numeric field reads as 0, so with 编辑框_单价小于 empty nothing passes.
bool inside_price_limits(double unit_price, double price, const PriceLimitFields& limits);
// The same test of the three limits besides 编辑框_单价小于.
bool inside_other_price_limits(double unit_price, double price, const PriceLimitFields& limits);

// The timer period of an interval item of 组合框_监控时间 in milliseconds; 0 for any other text.
int monitor_interval_ms(std::string_view item);

}  // namespace quvolo
