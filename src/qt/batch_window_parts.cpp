#include "qt/batch_window_parts.h"

#include <QProgressBar>
#include <QTreeView>

#include "qt/status_views.h"

namespace quvolo::qt {

PacedReportListView::PacedReportListView(ui::MemoryReportList& store, QTreeView& view)
    : ReportListView(store, view) {
    since_redraw_.start();
    next_redraw_.setSingleShot(true);
    connect(&next_redraw_, &QTimer::timeout, this, &PacedReportListView::redraw_now);
}

void PacedReportListView::redraw() {
    if (next_redraw_.isActive()) {
        return;  // the coming redraw reads the store as it is then
    }
    const qint64 since = since_redraw_.elapsed();
    if (since < kInterval) {
        next_redraw_.start(static_cast<int>(kInterval - since));
        return;
    }
    redraw_now();
}

void PacedReportListView::redraw_now() {
    since_redraw_.start();
    ReportListView::redraw();
}

QTreeView* make_paced_report_list(ui::MemoryReportList& store, const char* name, QWidget* parent,
                                  ReportListView** view) {
    auto* tree = new QTreeView(parent);
    tree->setObjectName(QString::fromUtf8(name));
    tree->setAlternatingRowColors(true);
    *view = new PacedReportListView(store, *tree);
    return tree;
}

QProgressBar* make_scan_progress_bar(ui::MemoryProgressBar& store, const char* name,
                                     QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromUtf8(name));
    // The line beside it says the numbers. A bar showing text repaints at once on every
    // value, and with it the whole window, once per game.
    bar->setTextVisible(false);
    new ProgressBarView(store, *bar);
    return bar;
}

void after_first_show(QWidget& window, bool& created, std::function<void()> created_event) {
    if (created) {
        return;
    }
    created = true;
    QTimer::singleShot(0, &window, std::move(created_event));
}

}  // namespace quvolo::qt
