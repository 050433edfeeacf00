#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/history.h"
#include "ui/report_list.h"

namespace quvolo {

// A unit price as the window shows it: at most six places below 1, four above, empty when
// there is none.
std::string unit_price_text(const std::optional<double>& value);
// A traded sum: at most two places.
std::string sum_text(double value);

// The rows of 超级列表框_价格走势: one a day with deals, the newest on top.
std::vector<ui::ReportRow> history_table_rows(const history::HistoryFigures& figures);

// What hovering a day of the chart shows: the day and its figures, a line each, GBK.
std::string day_figures_text(const history::DayFigures& day);

// 标签_区间统计: deals, deals per day, the traded sum and the unit price's spread over the whole
// window, GBK.
std::string window_figures_text(const history::WindowFigures& window);

}  // namespace quvolo
