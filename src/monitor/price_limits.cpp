/*
 * Tests an offer's unit price and price against the limit fields, reading each field when its test
 * comes. It also maps the monitor drop-down's interval items to timer periods.
 */
#include "monitor/price_limits.h"

#include "text/codepage.h"
#include "text/numbers.h"

namespace quvolo {
namespace {

double field_number(const ui::EditBox& field) {
    return text_to_number(field.text());
}

}  // namespace

bool inside_price_limits(double unit_price, double price, const PriceLimitFields& limits) {
    // && stops at the first failed limit, so later fields are not read.
    return price_less(unit_price, field_number(limits.编辑框_单价小于)) &&
           inside_other_price_limits(unit_price, price, limits);
}

bool inside_other_price_limits(double unit_price, double price, const PriceLimitFields& limits) {
    return price_greater(unit_price, field_number(limits.编辑框_单价大于)) &&
           price_less(price, field_number(limits.编辑框_价格小于)) &&
           price_greater(price, field_number(limits.编辑框_价格大于));
}

int monitor_interval_ms(std::string_view item) {
    for (const int seconds : {5, 10, 15, 20, 30, 300, 600}) {
        // The GBK item "间隔 30 秒监控" gives 30000; an unlisted number such as 60 gives 0.
        if (item == utf8_to_gbk("间隔 " + std::to_string(seconds) + " 秒监控")) {
            return seconds * 1000;
        }
    }
    return 0;
}

}  // namespace quvolo
