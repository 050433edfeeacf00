#pragma once

#include "ui/memory_captions.h"
#include "ui/memory_list_box.h"
#include "ui/memory_report_list.h"
#include "windows/price_history_chart.h"

namespace quvolo {

// The controls of the price-history window. GBK captions.
struct PriceHistoryControls {
    PriceHistoryControls();

    // 日期, 成交笔数, 成交总额, 最低单价, 10%, 中位数, 90%, 最高单价: one row a day with deals,
    // the newest on top.
    ui::MemoryReportList 超级列表框_价格走势;
    ui::MemoryListBox 组合框_天数;  // 近7日, 近30日, 近90日
    ui::MemoryLabel 标签_区间统计;  // the figures over the whole window of days
    ui::MemoryLabel 标签_状态;
    ui::MemoryButton 超级按钮_导出;
    ui::MemoryGroupBox 分组框2;
    ui::MemoryProgressBar 进度条1;
    PriceHistoryChart 图表_价格走势;
};

// The window lengths of 组合框_天数, in its order.
inline constexpr int kHistoryWindowDays[] = {7, 30, 90};

}  // namespace quvolo
