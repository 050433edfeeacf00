/*
 * Ties the in-memory status bar and progress bar stores to their Qt widgets. Each view draws its
 * store once when it is built. redraw copies the store's current values into the widget: three
 * texts for the status row, a maximum and a position for the progress bar.
 */
#include "qt/status_views.h"

#include <QProgressBar>
#include <QStatusBar>

#include "qt/gbk_qstring.h"
#include "qt/status_parts_row.h"

namespace quvolo::qt {

// Keeps the store's part count equal to the row's label count, so redraw's one index stays in
// range on both sides.
static_assert(StatusPartsRow::kParts == ui::MemoryStatusBar::kParts);

StatusBarView::StatusBarView(ui::MemoryStatusBar& store, StatusPartsRow& row)
    : StoreView(store, &row), store_(store), row_(row) {
    redraw();
}

void StatusBarView::redraw() {
    std::array<QString, StatusPartsRow::kParts> texts;
    for (int index = 0; index < StatusPartsRow::kParts; ++index) {
        texts[index] = to_qstring(store_.part(index));
    }
    row_.set_texts(texts);
}

StatusBarView* build_status_bar(QStatusBar& bar, ui::MemoryStatusBar& store) {
    // Part 1 is the stretching part, so the target and finishing-time parts keep their whole texts
    // while room lasts.
    auto* row = new StatusPartsRow(1, &bar);
    row->setObjectName(QStringLiteral("状态条1_parts"));
    bar.addWidget(row, 1);
    return new StatusBarView(store, *row);
}

ProgressBarView::ProgressBarView(ui::MemoryProgressBar& store, QProgressBar& widget)
    : StoreView(store, &widget), store_(store), widget_(widget) {
    redraw();
}

void ProgressBarView::redraw() {
    // The maximum is set before the value, so a position above the old maximum is not refused by
    // the bar.
    widget_.setMaximum(store_.maximum());
    widget_.setValue(store_.position());
}

}  // namespace quvolo::qt
