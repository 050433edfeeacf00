/*
 * Reads the calendar day from a deal's time cell and narrows the deal list to one day's deals. The
 * full copy 成交信息复制 is copied into the working list 成交信息复制1, and rows whose day matches are kept.
 * The kept rows are copied into the shown list 成交信息, whose price and unit-price values then feed
 * summarize_deals.
 */
#include "deals/day_filter.h"

#include <string>

#include "deals/deal_page.h"
#include "deals/deal_summary.h"
#include "deals/digit_run_reader.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

bool same_day(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

// Accepts a 2- or 4-digit year, then month and day of up to two digits each, separated by -, / or
// . or by the unit characters. For example, "24-05-17 12:30" gives 2024-05-17.
std::optional<DateTime> deal_day(std::string_view time_cell) {
    DigitRunReader reader(time_cell);
    const auto separator = [&reader](const std::string& unit) {
        return reader.take_one_of("-/.") || reader.take(unit);
    };
    int year_digits = 0;
    const std::optional<int> year = reader.digits(4, &year_digits);
    // A 1- or 3-digit year such as "202-05" gives no day.
    if (!year || (year_digits != 2 && year_digits != 4) || !separator(GBK("年"))) {
        return std::nullopt;
    }
    const std::optional<int> month = reader.digits(2);
    if (!month || !separator(GBK("月"))) {
        return std::nullopt;
    }
    const std::optional<int> day = reader.digits(2);
    // A digit right after the day would make it a longer number, not a day.
    if (!day || reader.at_digit()) {
        return std::nullopt;
    }
    DateTime when;
    when.year = year_digits == 2 ? 2000 + *year : *year;
    when.month = *month;
    when.day = *day;
    return when;
}

void filter_deals_by_date(const DayFilterControls& controls, const DateTime& day,
                          ui::Desktop& desktop, const std::function<DateTime()>& now) {
    ui::StatusBar& status_bar = controls.summary.status.status_bar;
    status_bar.set_part(1, GBK("查询中..."));
    // Each filter starts again from the full copy, not from the last filter's result.
    controls.成交信息.clear();
    controls.成交信息复制1.clear();
    copy_list_rows(controls.成交信息复制, controls.成交信息复制1);

    std::vector<ui::SharedRow> kept;
    for (ui::SharedRow& row : controls.成交信息复制1.shared_rows()) {
        // Rows too short to have a time cell, or whose time does not parse, are dropped.
        const std::optional<DateTime> deal =
            row->size() > kDealTimeColumn ? deal_day(row->cell(kDealTimeColumn)) : std::nullopt;
        if (deal && same_day(*deal, day)) {
            kept.push_back(std::move(row));
        }
    }
    controls.成交信息复制1.replace_shared_rows(std::move(kept));
    copy_list_rows(controls.成交信息复制1, controls.成交信息);

    controls.总合_隐3.clear();
    controls.单价_隐3.clear();
    const int count = controls.成交信息.row_count();
    // When nothing matches, a warning is shown and status part 1 keeps "查询中...".
    if (count == 0) {
        desktop.message_box({GBK("无法查询到当前日期交易量！"), GBK("警告"), ui::MessageButtons::ok,
                             ui::MessageIcon::exclamation});
        return;
    }
    for (int row = 0; row < count; ++row) {
        controls.总合_隐3.insert_row(1, price_value(controls.成交信息.cell(row, kDealPriceColumn)));
        controls.单价_隐3.insert_row(
            1, unit_price_value(controls.成交信息.cell(row, kDealUnitPriceColumn)));
    }
    summarize_deals(std::to_string(count) + GBK(" 笔"), controls.总合_隐3, controls.单价_隐3,
                    controls.summary);
    status_bar.set_part(1, GBK("查询完毕！"));
    status_bar.set_part(2, date_time_text(now()));
}

}  // namespace quvolo
