/*
 * Builds the price monitor page. It has the same five-step game selection as the deal page plus an
 * operator list, a figures panel beside a panel of price bounds with interval and alarm choices, a
 * target row and the offers report list. A TimerView on 监控刷新时间 forwards each firing to the monitor
 * handler, alongside the query, watch, selection, menu and header actions. Handler objects are
 * captured by reference, so they must outlive the page, and every connection uses the page as its
 * context.
 */
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "qt/query_tab_parts.h"
#include "qt/tabs.h"
#include "qt/timer_view.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {
namespace {

// Stretch factors are 3 for the filter column, 4 for the game list, 3 for each other list and 2
// for the actions, 21 parts in all. The operator list sits between the goods type and area steps
// without a step number.
QLayout* selection_row(MonitorTabControls& c, GameFilterHandlers& filters,
                       MonitorTabHandlers& monitor, QWidget* page) {
    GameFilterWidgets filter{};
    filter.letters = make_drop_down(CONTROL(c, 字母分类1), page, &filter.letter_view);
    filter.keyword = make_edit_box(CONTROL(c, 编辑框_关键字1), page);
    filter.search = make_button(CONTROL(c, 按钮_关键字1), page);

    // The query button gets a column of its own, with 18 pixels above it and a stretch below that
    // holds it at the top.
    QPushButton* query =
        action_button(CONTROL(c, 未交易信息), page, [&monitor] { monitor.query_clicked(); });
    query->setMinimumHeight(40);
    auto* actions = new QVBoxLayout();
    actions->addSpacing(18);
    actions->addWidget(query);
    actions->addStretch(1);

    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    row->addLayout(game_filter_column(make_static_label("标签23", " 1.字母分类", page), filter,
                                      QueryTab::monitor, filters),
                   3);
    row->addLayout(step_column(make_static_label("标签13", " 2.游戏列表", page),
                               choice_list(CONTROL(c, 游戏列表_游戏名_显1), page,
                                           [&monitor] { monitor.game_chosen(); })),
                   4);
    row->addLayout(step_column(make_static_label("标签24", " 3.商品类型", page),
                               choice_list(CONTROL(c, 商品类型_类型_显1), page,
                                           [&monitor] { monitor.type_chosen(); })),
                   3);
    row->addLayout(step_column(make_static_label("标签41", "网页游戏运营商", page),
                               choice_list(CONTROL(c, 运营商_显), page,
                                           [&monitor] { monitor.operator_chosen(); })),
                   3);
    row->addLayout(step_column(make_static_label("标签14", " 4.游戏分区", page),
                               choice_list(CONTROL(c, 游戏分区_大区_显1), page,
                                           [&monitor] { monitor.area_chosen(); })),
                   3);
    row->addLayout(step_column(make_static_label("标签15", " 5.游戏伺服", page),
                               choice_list(CONTROL(c, 游戏伺服_服务器_显1), page,
                                           [&monitor] { monitor.server_chosen(); })),
                   3);
    row->addLayout(actions, 2);
    return row;
}

// Each row gives the caption label's object name, its caption and the value control; this page
// passes 3 where the deal page passes 4.
QWidget* monitor_figures_panel(MonitorTabControls& c, QWidget* page) {
    return figures_panel({{"标签18", "最低金额", CONTROL(c, 标签_最低价1)},
                          {"标签19", "最高金额", CONTROL(c, 标签_最高价1)},
                          {"标签20", "最低单价", CONTROL(c, 标签_最低单价1)},
                          {"标签21", "最高单价", CONTROL(c, 标签_最高单价1)},
                          {"标签22", "平均单价", CONTROL(c, 标签_平均单价1)}},
                         3, page);
}

// A price bound: "单价小于 [ ] 大于 [ ]".
void add_bounds(QGridLayout* grid, int row, QLabel* below_caption, QLineEdit* below,
                QLabel* above_caption, QLineEdit* above) {
    // Both fields have a fixed width of 80, so the rows line up: captions right-aligned in columns
    // 0 and 2, fields in columns 1 and 3.
    below->setFixedWidth(80);
    above->setFixedWidth(80);
    grid->addWidget(below_caption, row, 0, Qt::AlignRight);
    grid->addWidget(below, row, 1);
    grid->addWidget(above_caption, row, 2, Qt::AlignRight);
    grid->addWidget(above, row, 3);
}

// The optional bound relative to the price history: "单价低于近7日中位数的 [ ] %".
void add_median_bound(QGridLayout* grid, int row, MonitorTabControls& c, QWidget* panel) {
    // An empty field means no limit, as its placeholder 不限 shows. Per the tooltip, 80 means the
    // unit price must be below 80% of the 7-day median.
    QLineEdit* percent = make_edit_box(CONTROL(c, 编辑框_低于中位数), panel);
    percent->setFixedWidth(80);
    percent->setPlaceholderText(QStringLiteral("不限"));
    percent->setToolTip(
        QStringLiteral("留空则不按价格历史限制；填 80 即单价须低于近7日成交单价中位数的 80%"));
    // The caption spans columns 0 and 1, so the percent field falls in column 2 and the % sign in
    // column 3.
    grid->addWidget(make_static_label("标签_低于中位数", "单价低于近7日中位数的", panel), row, 0, 1,
                    2, Qt::AlignRight);
    grid->addWidget(percent, row, 2);
    grid->addWidget(make_static_label("标签_百分号", "%", panel), row, 3);
}

QWidget* monitor_panel(MonitorTabControls& c, MonitorTabHandlers& monitor, QWidget* page) {
    auto* panel = new QFrame(page);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Rows 0 and 1 hold the unit-price and total-price bounds, row 2 the median bound and row 3
    // the message label.
    add_bounds(grid, 0, make_static_label("标签26", "单价小于", panel),
               make_edit_box(CONTROL(c, 编辑框_单价小于), panel),
               make_static_label("标签27", "大于", panel),
               make_edit_box(CONTROL(c, 编辑框_单价大于), panel));
    add_bounds(grid, 1, make_static_label("标签28", "价格小于", panel),
               make_edit_box(CONTROL(c, 编辑框_价格小于), panel),
               make_static_label("标签29", "大于", panel),
               make_edit_box(CONTROL(c, 编辑框_价格大于), panel));
    add_median_bound(grid, 2, c, panel);

    // The placeholder shows while the drop-down has no current item.
    QComboBox* interval = make_drop_down(CONTROL(c, 组合框_监控时间), panel);
    interval->setPlaceholderText(QStringLiteral("监控间隔"));
    QComboBox* alarm = make_drop_down(CONTROL(c, 组合框_报警模式), panel);
    alarm->setPlaceholderText(QStringLiteral("报警方式"));
    // The interval box spans columns 4 and 5 on row 0, and the alarm caption and box share those
    // columns on row 1.
    grid->addWidget(interval, 0, 4, 1, 2);
    grid->addWidget(make_static_label("标签25", "报警模式", panel), 1, 4, Qt::AlignRight);
    grid->addWidget(alarm, 1, 5);

    QPushButton* watch =
        action_button(CONTROL(c, 超级按钮_监控), panel, [&monitor] { monitor.monitor_clicked(); });
    watch->setMinimumHeight(44);
    // The watch button spans rows 0 and 1 in column 6. Column 7 alone stretches, so it takes all
    // spare width and holds the transparent label.
    grid->addWidget(watch, 0, 6, 2, 1);
    grid->addWidget(make_transparent_label(CONTROL(c, 透明标签1), panel), 1, 7);
    grid->setColumnStretch(7, 1);
    // Below the fields, so that a long price never squeezes them.
    QLabel* message = make_label(CONTROL(c, 标签_监控), panel);
    // With an Ignored horizontal policy the label's width hint never widens the grid; it spans all
    // 8 columns of row 3.
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(message, 3, 0, 1, 8);
    return panel;
}

// The target label takes the spare width, then come a fixed right-click hint and the sort label,
// 12 pixels apart.
QLayout* target_row(MonitorTabControls& c, QWidget* page) {
    auto* row = new QHBoxLayout();
    row->addWidget(make_label(CONTROL(c, 查询目标1), page), 1);
    row->addWidget(make_static_label(
        "标签36", "选中商品后，点击右键，选择查看未交易信息即可打开Tovana当前商品购买界面！",
        page));
    row->addSpacing(12);
    row->addWidget(make_transparent_label(CONTROL(c, 透明标签_排序1), page));
    return row;
}

}  // namespace

// Menu actions are found by object name and must equal the captions given to attach_context_menu.
// 查看价格走势 has the same caption as on the deal page but calls open_offer_list_chosen.
QWidget* build_monitor_tab(MonitorTabControls& c, GameFilterHandlers& filters,
                           MonitorTabHandlers& monitor, PriceHistoryOpening& price_history) {
    auto* page = new QWidget();
    ReportListView* offers_view = nullptr;
    QTreeView* offers = make_report_list(CONTROL(c, 成交信息1), page, &offers_view);
    QMenu* menu =
        attach_context_menu(*offers_view, "监控功能",
                            {"查看当前未交易订单", "未交易订单导出Excel", "查看价格走势"}, page);
    QObject::connect(menu->findChild<QAction*>(QStringLiteral("查看当前未交易订单")),
                     &QAction::triggered, page, [&monitor] { monitor.view_offer_clicked(); });
    QObject::connect(menu->findChild<QAction*>(QStringLiteral("未交易订单导出Excel")),
                     &QAction::triggered, page, [&monitor] { monitor.export_chosen(); });
    QObject::connect(menu->findChild<QAction*>(QStringLiteral("查看价格走势")), &QAction::triggered,
                     page, [&price_history] { price_history.open_offer_list_chosen(); });
    QObject::connect(offers_view, &ReportListView::header_clicked, page,
                     [&monitor](int column) { monitor.header_clicked(column); });
    auto* timer = new TimerView(c.监控刷新时间, page);
    timer->setObjectName(QStringLiteral("监控刷新时间"));
    // Each fired signal runs monitor.timer_fired for as long as the page exists.
    QObject::connect(timer, &TimerView::fired, page, [&monitor] { monitor.timer_fired(); });

    auto* panels = new QHBoxLayout();
    // The figures panel and the monitor panel share the row equally, with stretch 1 each.
    panels->addWidget(monitor_figures_panel(c, page), 1);
    panels->addWidget(monitor_panel(c, monitor, page), 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    layout->addLayout(selection_row(c, filters, monitor, page), 0);
    layout->addLayout(panels);
    layout->addLayout(target_row(c, page));
    layout->addWidget(offers, 1);
    return page;
}

}  // namespace quvolo::qt
