/*
 * Builds the main window and wires its six tab pages, the corner activity label, the export box
 * and the status bar to the window's controls and handlers. On the first show the handlers'
 * window_created call is deferred to the event loop, and the letter drop-down takes focus after
 * it. Closing emits closing, then shuts the desktop down, then stops all tasks, in that order.
 * Return and Enter click the first visible, enabled default button found among the window's
 * children.
 */
#include "qt/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/export_progress_box.h"
#include "qt/qt_desktop.h"
#include "qt/qt_task_runner.h"
#include "qt/status_views.h"
#include "qt/tabs.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {

MainWindow::MainWindow(MainWindowControls& controls, MainWindowHandlers& handlers,
                       QtTaskRunner& tasks, QtDesktop& desktop)
    : handlers_(handlers), tasks_(tasks), desktop_(desktop), tabs_(new QTabWidget()) {
    setWindowTitle(QStringLiteral("Lumora Quvolo v1.101"));
    resize(1000, 640);

    auto* central = new QWidget(this);
    tabs_->setParent(central);
    tabs_->setObjectName(QStringLiteral("选择夹1"));
    tabs_->addTab(
        build_deal_tab(controls.deal, handlers.filters, handlers.deals, handlers.price_history),
        QStringLiteral("Tovana成交量查询"));
    tabs_->addTab(build_comparison_tab(controls.comparison, handlers.deals),
                  QStringLiteral("Tovana成交量统计"));
    tabs_->addTab(build_monitor_tab(controls.monitor, handlers.filters, handlers.monitor,
                                    handlers.price_history),
                  QStringLiteral("Tovana价格监控"));
    tabs_->addTab(build_ranking_tab(controls.rankings, handlers.rankings),
                  QStringLiteral("游戏币装备 排行榜 交易行情"));
    tabs_->addTab(build_message_tab(controls.messages, handlers.shell), QStringLiteral("留言口水"));
    tabs_->addTab(build_update_tab(controls.update, handlers.shell),
                  QStringLiteral("检查更新说明"));

    // Parented to tabs_ at first; setCornerWidget then places it in the tab bar's top-right
    // corner.
    QLabel* activity = make_transparent_label(CONTROL(controls, 状态), tabs_);
    activity->setForegroundRole(QPalette::WindowText);
    activity->setContentsMargins(0, 0, 8, 0);
    tabs_->setCornerWidget(activity, Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(tabs_);
    setCentralWidget(central);
    // The returned box is not kept; it lives on as a child of central.
    make_export_progress_box(controls.分组框2, controls.进度条1, central);
    statusBar()->setObjectName(QStringLiteral("状态条1"));
    build_status_bar(*statusBar(), controls.状态条1);
    statusBar()->addPermanentWidget(make_label(CONTROL(controls, 历史状态), statusBar()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent can fire again each time the window is shown, so created_ keeps the start-up work
    // to the first show.
    if (created_) {
        return;
    }
    created_ = true;
    // After the first paint, so the window is on screen before anything starts.
    QTimer::singleShot(0, this, [this] {
        handlers_.window_created();
        // Looked up by object name; if no combo box has that name, nothing takes focus.
        if (auto* letters = findChild<QComboBox*>(QStringLiteral("字母分类"))) {
            letters->setFocus();
        }
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit closing();
    // Workers waiting for a box are answered first, so each of them can see its stop and end.
    desktop_.shut_down();
    tasks_.stop_all();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only the first matching button is clicked. When none matches, or for other keys, the
        // event goes on to QMainWindow.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace quvolo::qt
