#pragma once

#include "qt/store_view.h"
#include "ui/memory_captions.h"

class QProgressBar;
class QStatusBar;

namespace quvolo::qt {

class StatusPartsRow;

class StatusBarView : public StoreView {
    Q_OBJECT
  public:
    StatusBarView(ui::MemoryStatusBar& store, StatusPartsRow& row);

  protected:
    void redraw() override;

  private:
    ui::MemoryStatusBar& store_;
    StatusPartsRow& row_;
};

// Fills `bar` with the store's three parts: the target (part 0) and the finishing time (part 2)
// take the room their texts need, the activity (part 1) has the rest.
StatusBarView* build_status_bar(QStatusBar& bar, ui::MemoryStatusBar& store);

class ProgressBarView : public StoreView {
    Q_OBJECT
  public:
    ProgressBarView(ui::MemoryProgressBar& store, QProgressBar& widget);

  protected:
    void redraw() override;

  private:
    ui::MemoryProgressBar& store_;
    QProgressBar& widget_;
};

}  // namespace quvolo::qt
