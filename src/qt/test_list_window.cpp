/*
 * Builds the fixed-size test-list window. It holds a paced report list with a context menu, scan
 * progress controls, seven action buttons, a status bar and an export progress box. Each widget is
 * bound to an entry of controls_ and forwards its clicks to handlers_. services_ is made from the
 * supplies and the window's own task runner, and handlers_ works on controls_ through services_.
 * The destructor stops every task before those members go. window_created runs from the show
 * event, and a close request is put to handlers_.
 */
#include "qt/test_list_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <utility>

#include "qt/batch_window_parts.h"
#include "qt/export_progress_box.h"
#include "qt/query_tab_parts.h"
#include "qt/status_views.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {

TestListWindow::TestListWindow(const BatchWindowSupplies& supplies)
    : services_(supplies.services(tasks())), handlers_(controls_, services_) {
    setObjectName(QStringLiteral("Ketzal新游戏交易行情"));
    setWindowTitle(QStringLiteral("Ketzal新游戏交易行情"));
    setFixedSize(800, 530);
    build();
}

TestListWindow::~TestListWindow() {
    // The workers reach the controls and handlers: they end before those go.
    tasks().stop_all();
}

void TestListWindow::build() {
    TestListControls& c = controls_;
    ReportListView* list_view = nullptr;
    // The call hands the inner list view back through list_view, which the header signal and the
    // context menu below need.
    make_paced_report_list(CONTROL(c, 新游测试行情), this, &list_view)
        ->setGeometry(12, 10, 775, 422);
    connect(list_view, &ReportListView::header_clicked, this,
            [this](int column) { handlers_.header_clicked(column); });
    QMenu* menu = attach_context_menu(
        *list_view, "测试行情菜单",
        {"打开评测页面", "打开开发商页面", "打开运营商页面", "领取Ketzal福利"}, this);
    // findChild looks each action up by object name, so these strings must stay equal to the
    // entries given to attach_context_menu just above.
    const std::pair<const char*, TestListMenuItem> items[] = {
        {"打开评测页面", TestListMenuItem::review},
        {"打开开发商页面", TestListMenuItem::developer},
        {"打开运营商页面", TestListMenuItem::operator_page},
        {"领取Ketzal福利", TestListMenuItem::gift}};
    // Each lambda captures its own menu item by value, so all four actions reach the one
    // menu_item_chosen with different items.
    for (const auto& [name, item] : items) {
        connect(menu->findChild<QAction*>(QString::fromUtf8(name)), &QAction::triggered, this,
                [this, item] { handlers_.menu_item_chosen(item); });
    }

    make_scan_progress_bar(CONTROL(c, 查询进度条), this)->setGeometry(12, 438, 160, 18);
    make_label(CONTROL(c, 查询进度标签), this)->setGeometry(180, 437, 560, 20);
    make_transparent_label(CONTROL(c, 透明标签_排序), this)->setGeometry(752, 437, 30, 20);
    build_buttons();

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("状态条1"));
    status->setSizeGripEnabled(false);
    // The status bar takes the bottom 28 pixels of the 530-pixel window, from y 502 down.
    status->setGeometry(0, 502, 800, 28);
    build_status_bar(*status, c.状态条1);

    // c.分组框2 and c.进度条1 are passed as plain members, not through CONTROL like the widgets above.
    make_export_progress_box(c.分组框2, c.进度条1, this);
}

void TestListWindow::build_buttons() {
    TestListControls& c = controls_;
    TestListHandlers& h = handlers_;
    // The buttons capture handlers_ by reference; it is a member of the window that parents them,
    // so it lasts as long as they do.
    action_button(CONTROL(c, 超级按钮_获取Ketzal列表), this, [&h] {
        h.get_list_clicked();
    })->setGeometry(12, 464, 150, 32);
    action_button(CONTROL(c, 超级按钮_向上), this, [&h] {
        h.up_clicked();
    })->setGeometry(168, 464, 100, 32);
    action_button(CONTROL(c, 超级按钮_向下), this, [&h] {
        h.down_clicked();
    })->setGeometry(274, 464, 100, 32);
    action_button(CONTROL(c, 超级按钮_获取Tovana数据), this, [&h] {
        h.start_clicked();
    })->setGeometry(392, 464, 150, 32);
    action_button(CONTROL(c, 超级按钮_暂停继续), this, [&h] {
        h.pause_clicked();
    })->setGeometry(548, 464, 70, 32);
    action_button(CONTROL(c, 超级按钮_停止), this, [&h] {
        h.stop_clicked();
    })->setGeometry(624, 464, 70, 32);
    action_button(CONTROL(c, 超级按钮_导出Ketzal), this, [&h] {
        h.export_clicked();
    })->setGeometry(700, 464, 87, 32);
}

void TestListWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // created_ is a member, so its value carries from one show to the next.
    after_first_show(*this, created_, [this] { handlers_.window_created(); });
}

bool TestListWindow::may_close() {
    // The handlers alone decide; the window adds no test of its own.
    return handlers_.close_requested();
}

}  // namespace quvolo::qt
