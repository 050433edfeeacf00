/*
 * Builds the fixed 475 × 490 marketplace-volume window. It holds a paced report list whose header
 * clicks are forwarded, a label, a scan progress bar and label, four action buttons, a sort label
 * and an export progress box, each bound to an entry of controls_. handlers_ also gets the
 * program's volume_scan_finished flag, which lives outside the window. services_ comes from the
 * supplies and the window's own tasks. The destructor stops the workers before the members go.
 * window_created is run from the show event, and close requests go to handlers_.
 */
#include "qt/volume_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include "qt/batch_window_parts.h"
#include "qt/export_progress_box.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {

VolumeWindow::VolumeWindow(const BatchWindowSupplies& supplies,
                           std::atomic<bool>& volume_scan_finished)
    : services_(supplies.services(tasks())), handlers_(controls_, services_, volume_scan_finished) {
    setObjectName(QStringLiteral("Tovana游戏总交易量查询"));
    setWindowTitle(QStringLiteral("Tovana游戏总交易量查询"));
    setFixedSize(475, 490);
    build();
}

VolumeWindow::~VolumeWindow() {
    // The workers reach the controls and handlers: they end before those go.
    tasks().stop_all();
}

void VolumeWindow::build() {
    VolumeWindowControls& c = controls_;
    ReportListView* list_view = nullptr;
    // list_view is filled in by the call and used at once for the header signal.
    make_paced_report_list(CONTROL(c, 超级列表框_Tovana游戏列表), this, &list_view)
        ->setGeometry(12, 10, 450, 380);
    connect(list_view, &ReportListView::header_clicked, this,
            [this](int column) { handlers_.header_clicked(column); });

    make_label(CONTROL(c, 标签1), this)->setGeometry(12, 394, 450, 20);
    make_scan_progress_bar(CONTROL(c, 查询进度条), this)->setGeometry(12, 417, 130, 18);
    make_label(CONTROL(c, 查询进度标签), this)->setGeometry(148, 416, 314, 20);

    VolumeWindowHandlers& h = handlers_;
    // The buttons capture handlers_ by reference; it is a member of the window that parents them.
    action_button(CONTROL(c, 超级按钮_获取Tovana数据), this, [&h] {
        h.start_clicked();
    })->setGeometry(12, 444, 150, 32);
    action_button(CONTROL(c, 超级按钮_暂停继续), this, [&h] {
        h.pause_clicked();
    })->setGeometry(168, 444, 70, 32);
    action_button(CONTROL(c, 超级按钮_停止), this, [&h] {
        h.stop_clicked();
    })->setGeometry(244, 444, 70, 32);
    action_button(CONTROL(c, 超级按钮_导出Tovana), this, [&h] {
        h.export_clicked();
    })->setGeometry(320, 444, 90, 32);
    make_transparent_label(CONTROL(c, 透明标签_排序), this)->setGeometry(430, 450, 30, 20);

    make_export_progress_box(c.分组框2, c.进度条1, this);
}

void VolumeWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    after_first_show(*this, created_, [this] { handlers_.window_created(); });
}

bool VolumeWindow::may_close() {
    return handlers_.close_requested();
}

}  // namespace quvolo::qt
