/*
 * Turns history figures into the GBK text of the price-history window: the table rows, the hover
 * text of one chart day and the window summary. Every unit price and sum goes through the same two
 * formatters, so table, chart and label round alike.
 */
#include "windows/price_history_rows.h"

#include <cmath>

#include "history/day_number.h"
#include "text/gbk_literal.h"
#include "text/numbers.h"

namespace quvolo {

// With 0.00345 the magnitude is below 1, so six places keep it whole; 1234.56789 keeps four,
// 1234.5679. Negative values are judged by their magnitude too.
std::string unit_price_text(const std::optional<double>& value) {
    if (!value) {
        return {};
    }
    // A currency's unit price is often a few thousandths: its digits matter there.
    return number_to_text(round_to(*value, std::abs(*value) < 1 ? 6 : 4));
}

std::string sum_text(double value) {
    return number_to_text(round_to(value, 2));
}

std::vector<ui::ReportRow> history_table_rows(const history::HistoryFigures& figures) {
    std::vector<ui::ReportRow> rows;
    rows.reserve(figures.days.size());
    // Walks the days from the back, so the last day of figures.days becomes the first row.
    for (auto day = figures.days.rbegin(); day != figures.days.rend(); ++day) {
        rows.push_back({history::day_text(day->day), std::to_string(day->deals), sum_text(day->sum),
                        unit_price_text(day->min), unit_price_text(day->p10),
                        unit_price_text(day->median), unit_price_text(day->p90),
                        unit_price_text(day->max)});
    }
    return rows;
}

std::string day_figures_text(const history::DayFigures& day) {
    std::string text = history::day_text(day.day) + GBK("\n成交 ") + std::to_string(day.deals) +
                       GBK(" 笔，成交总额 ") + sum_text(day.sum);
    // Without a median the whole price line is left off, not shown with empty figures.
    if (!day.median) {
        return text;
    }
    return text + GBK("\n单价 最低 ") + unit_price_text(day.min) + GBK("，10% ") +
           unit_price_text(day.p10) + GBK("，中位数 ") + unit_price_text(day.median) +
           GBK("，90% ") + unit_price_text(day.p90) + GBK("，最高 ") + unit_price_text(day.max);
}

std::string window_figures_text(const history::WindowFigures& window) {
    // deals_per_day is rounded to one place: 12.345 shows as 12.3.
    std::string text = GBK("近") + std::to_string(window.days) + GBK("日：成交 ") +
                       std::to_string(window.deals) + GBK(" 笔，日均 ") +
                       number_to_text(round_to(window.deals_per_day, 1)) + GBK(" 笔，成交总额 ") +
                       sum_text(window.sum);
    // With no median the summary says there is no unit price instead of listing empty figures.
    if (!window.median) {
        return text + GBK("；没有单价");
    }
    return text + GBK("；单价 中位数 ") + unit_price_text(window.median) + GBK("，10% ") +
           unit_price_text(window.p10) + GBK("，90% ") + unit_price_text(window.p90) +
           GBK("，最低 ") + unit_price_text(window.min) + GBK("，最高 ") +
           unit_price_text(window.max);
}

}  // namespace quvolo
