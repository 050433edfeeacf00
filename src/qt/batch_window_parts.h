#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "qt/report_list_view.h"
#include "ui/memory_captions.h"

class QProgressBar;
class QTreeView;
class QWidget;

namespace quvolo::qt {

// The bar of a scan's progress: the games done of all.
QProgressBar* make_scan_progress_bar(ui::MemoryProgressBar& store, const char* name,
                                     QWidget* parent);

// A list that a scan writes many times a second: redrawn at most once in each kInterval, and
// always ending at the store's latest rows. Copying and painting every row for every game
// would otherwise keep the window's thread from the user.
class PacedReportListView : public ReportListView {
  public:
    static constexpr int kInterval = 100;  // ms

    PacedReportListView(ui::MemoryReportList& store, QTreeView& view);

  protected:
    void redraw() override;

  private:
    void redraw_now();

    QElapsedTimer since_redraw_;
    QTimer next_redraw_;
};

// A report list named after its control, shown through a PacedReportListView.
QTreeView* make_paced_report_list(ui::MemoryReportList& store, const char* name, QWidget* parent,
                                  ReportListView** view);

// Runs `created_event` once, after the window is first shown, so that the window is on screen
// before anything starts. Called from the window's showEvent.
void after_first_show(QWidget& window, bool& created, std::function<void()> created_event);

}  // namespace quvolo::qt
