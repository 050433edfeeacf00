/*
 * Builds the deal query page from top to bottom: a row of five numbered selection steps with an
 * action column, a figures panel, a target row and the deal report list, each made from a control
 * in the controls struct. Every user action is forwarded by a lambda that captures a handler
 * object by reference, so the handler objects must outlive the page. The helpers return fresh
 * layouts or widgets created on the page. build_deal_tab returns the page without a parent, and
 * the main window adds it as a tab.
 */
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

#include "deals/deal_controls.h"
#include "qt/query_tab_parts.h"
#include "qt/tabs.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {
namespace {

// A date box bound through a DateBoxView to 日期框1, with two buttons under it: one queries the
// chosen day and one restores the queried data.
QLayout* day_filter_column(DealTabControls& c, DealTabHandlers& deals, QWidget* page) {
    auto* day = new QDateEdit(page);
    day->setObjectName(QStringLiteral("日期框1"));
    day->setCalendarPopup(true);
    day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    auto* day_view = new DateBoxView(c.日期框1, *day);
    // The page is the connection's context, so the lambda is no longer called once the page is
    // destroyed.
    QObject::connect(day_view, &DateBoxView::date_changed, page, [&deals] { deals.day_changed(); });

    auto* column = new QVBoxLayout();
    column->setSpacing(4);
    column->addWidget(day);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(
        action_button(CONTROL(c, 按钮_查询指定日期), page, [&deals] { deals.find_day_clicked(); }));
    buttons->addWidget(
        action_button(CONTROL(c, 按钮_恢复查询数据), page, [&deals] { deals.restore_clicked(); }));
    column->addLayout(buttons);
    // Returned without a parent; action_column's addLayout takes ownership of it.
    return column;
}

// The right-hand column holds the crawl button first, at least 40 pixels tall, then the
// add-to-comparison button under it.
QLayout* action_column(DealTabControls& c, DealTabHandlers& deals, QWidget* page) {
    auto* column = new QVBoxLayout();
    column->setSpacing(6);
    column->addSpacing(18);
    QPushButton* query =
        action_button(CONTROL(c, 成交量), page, [&deals] { deals.crawl_clicked(); });
    query->setMinimumHeight(40);
    column->addWidget(query);
    column->addWidget(
        action_button(CONTROL(c, 加入统计), page, [&deals] { deals.add_comparison_clicked(); }));
    // The stretch pushes the date filter to the bottom of the column, away from the two buttons.
    column->addStretch(1);
    column->addLayout(day_filter_column(c, deals, page));
    return column;
}

// The numbers given to addLayout are stretch factors. The game list gets 4 parts and the filter
// column, every other step and the action column get 3 each, so the game list has 4 of 19 parts of
// the width.
QLayout* selection_row(DealTabControls& c, GameFilterHandlers& filters, DealTabHandlers& deals,
                       QWidget* page) {
    // Value-initialised, so members not assigned below start zeroed.
    GameFilterWidgets filter{};
    // filter.letter_view is passed as an out pointer, as deals_view is for the report list in
    // build_deal_tab.
    filter.letters = make_drop_down(CONTROL(c, 字母分类), page, &filter.letter_view);
    filter.keyword = make_edit_box(CONTROL(c, 编辑框_关键字), page);
    filter.search = make_button(CONTROL(c, 按钮_关键字), page);

    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    // QueryTab::deal marks this filter column as the deal tab's, because the same
    // GameFilterHandlers object also serves the monitor tab.
    row->addLayout(game_filter_column(make_static_label("标签4", " 1.字母分类", page), filter,
                                      QueryTab::deal, filters),
                   3);
    row->addLayout(step_column(make_static_label("标签5", " 2.游戏列表", page),
                               choice_list(CONTROL(c, 游戏列表_游戏名_显), page,
                                           [&deals] { deals.game_chosen(); })),
                   4);
    row->addLayout(step_column(make_static_label("标签2", " 3.商品类型", page),
                               choice_list(CONTROL(c, 商品类型_类型_显), page,
                                           [&deals] { deals.type_chosen(); })),
                   3);
    row->addLayout(step_column(make_static_label("标签1", " 4.游戏分区", page),
                               choice_list(CONTROL(c, 游戏分区_大区_显), page,
                                           [&deals] { deals.area_chosen(); })),
                   3);
    row->addLayout(step_column(make_static_label("标签3", " 5.游戏伺服", page),
                               choice_list(CONTROL(c, 游戏伺服_服务器_显), page,
                                           [&deals] { deals.server_chosen(); })),
                   3);
    row->addLayout(action_column(c, deals, page), 3);
    return row;
}

// Collects one FigureRow for each figure that for_each_deal_figure visits, with the caption label
// name, caption, value label, label name and holder label, then lays them all out with
// figures_panel.
QWidget* deal_figures_panel(DealTabControls& c, QWidget* page) {
    std::vector<FigureRow> figures;
    // The same controls struct is passed as both of the visitor's sources of labels.
    for_each_deal_figure(
        c, c, [&](const DealFigureNames& names, ui::MemoryLabel& value, ui::MemoryLabel& holder) {
            figures.push_back(
                {names.caption_label, names.caption, value, names.label, &holder, names.holder});
        });
    return figures_panel(figures, 4, page);
}

// The query target label takes all spare width (stretch 1), and the sort label keeps its natural
// size on the right.
QLayout* target_row(DealTabControls& c, QWidget* page) {
    auto* row = new QHBoxLayout();
    row->addWidget(make_label(CONTROL(c, 查询目标), page), 1);
    row->addWidget(make_transparent_label(CONTROL(c, 透明标签_排序), page));
    return row;
}

}  // namespace

// Menu actions are found by their object names, which must equal the captions passed to
// attach_context_menu. If one differs, findChild returns null and that connect does nothing.
QWidget* build_deal_tab(DealTabControls& c, GameFilterHandlers& filters, DealTabHandlers& deals,
                        PriceHistoryOpening& price_history) {
    auto* page = new QWidget();
    // Filled in by make_report_list; it is dereferenced just below, so it must not be null by
    // then.
    ReportListView* deals_view = nullptr;
    QTreeView* deal_list = make_report_list(CONTROL(c, 成交信息), page, &deals_view);
    QMenu* menu = attach_context_menu(*deals_view, "功能",
                                      {"查看当前订单", "成交信息导出Excel", "查看价格走势"}, page);
    QObject::connect(menu->findChild<QAction*>(QStringLiteral("查看当前订单")), &QAction::triggered,
                     page, [&deals] { deals.view_current_order_clicked(); });
    QObject::connect(menu->findChild<QAction*>(QStringLiteral("成交信息导出Excel")),
                     &QAction::triggered, page, [&deals] { deals.export_chosen(); });
    QObject::connect(menu->findChild<QAction*>(QStringLiteral("查看价格走势")), &QAction::triggered,
                     page, [&price_history] { price_history.deal_list_chosen(); });
    // The clicked column's index is passed on to the handler unchanged.
    QObject::connect(deals_view, &ReportListView::header_clicked, page,
                     [&deals](int column) { deals.header_clicked(column); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    // Stretch 0 keeps the selection row at its natural height, so the deal list (stretch 1) takes
    // all extra vertical room.
    layout->addLayout(selection_row(c, filters, deals, page), 0);
    layout->addWidget(deal_figures_panel(c, page));
    layout->addLayout(target_row(c, page));
    layout->addWidget(deal_list, 1);
    return page;
}

}  // namespace quvolo::qt
