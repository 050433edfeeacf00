#pragma once

#include "selection/monitor_choice_loads.h"
#include "ui/activity.h"
#include "ui/captions.h"
#include "ui/list_box.h"
#include "ui/report_list.h"

namespace quvolo {

// The five figures above the open-offer list.
struct OfferFigureLabels {
    ui::Label& 标签_最低价1;
    ui::Label& 标签_最高价1;
    ui::Label& 标签_最低单价1;
    ui::Label& 标签_最高单价1;
    ui::Label& 标签_平均单价1;
};

// The open-offer list, the two hidden lists its figures are computed from, and the figures.
struct OfferListControls {
    ui::ReportList& 成交信息1;
    ui::ReportList& 总合_隐1;
    ui::ReportList& 单价_隐1;
    OfferFigureLabels figures;
};

// What the open-offer query reads and writes.
struct OfferQueryControls {
    MonitorChoiceLists choices;
    ui::Label& 查询目标1;
    OfferListControls list;
    ui::ActivityDisplay activity;
};

// The four limits of the monitor and the one relative to the price history, read each time
// they are tested.
struct PriceLimitFields {
    ui::EditBox& 编辑框_单价小于;
    ui::EditBox& 编辑框_单价大于;
    ui::EditBox& 编辑框_价格小于;
    ui::EditBox& 编辑框_价格大于;
    ui::EditBox& 编辑框_低于中位数;  // "单价低于近7日中位数的 X%": empty leaves it out
};

// What the price monitor reads and writes besides the query's controls.
struct MonitorControls {
    OfferQueryControls query;
    ui::Button& 超级按钮_监控;
    ui::Timer& 监控刷新时间;
    ui::DropDownList& 组合框_监控时间;
    ui::DropDownList& 组合框_报警模式;
    PriceLimitFields limits;
    ui::Label& 标签_监控;
    ui::Label& 透明标签1;
    ui::ReportList& 总合_隐2;
    ui::ReportList& 单价_隐2;
};

}  // namespace quvolo
