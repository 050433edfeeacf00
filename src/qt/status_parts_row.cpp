/*
 * Lays out kParts eliding labels in one fixed-height row. set_texts gives each label its whole
 * text. arrange then asks each label for the width of that whole text, lets share_widths split the
 * row's width less the gaps, and places the labels left to right with kGap between them. Each
 * resize runs arrange again, so the split follows the row's current width.
 */
#include "qt/status_parts_row.h"

#include <vector>

#include "qt/eliding_label.h"
#include "qt/share_widths.h"

namespace quvolo::qt {
namespace {

// Pixels between neighbouring parts; with three parts, 12 pixels of every row go to gaps.
constexpr int kGap = 6;

}  // namespace

StatusPartsRow::StatusPartsRow(int stretch, QWidget* parent) : QWidget(parent), stretch_(stretch) {
    for (int index = 0; index < kParts; ++index) {
        parts_[index] = new ElidingLabel(this);
        parts_[index]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        parts_[index]->setContentsMargins(4, 0, 4, 0);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusPartsRow::set_texts(const std::array<QString, kParts>& texts) {
    for (int index = 0; index < kParts; ++index) {
        parts_[index]->set_whole_text(texts[index]);
    }
    // updateGeometry lets the layout pick up the new sizeHint, while arrange places the labels at
    // the width the row has now.
    updateGeometry();
    arrange();
}

QSize StatusPartsRow::sizeHint() const {
    int width = kGap * (kParts - 1);
    for (const ElidingLabel* part : parts_) {
        width += part->sizeHint().width();
    }
    return {width, parts_[0]->sizeHint().height()};
}

QSize StatusPartsRow::minimumSizeHint() const {
    // A zero minimum width lets the row shrink below its texts; the labels are cut instead of the
    // row refusing to shrink.
    return {0, parts_[0]->sizeHint().height()};
}

void StatusPartsRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void StatusPartsRow::arrange() {
    std::vector<int> needs;
    for (const ElidingLabel* part : parts_) {
        needs.push_back(part->sizeHint().width());
    }
    // For a 400-pixel row with three parts, the labels share 400 - 6 * 2 = 388 pixels.
    const std::vector<int> widths = share_widths(needs, width() - kGap * (kParts - 1), stretch_);
    int left = 0;
    for (int index = 0; index < kParts; ++index) {
        parts_[index]->setGeometry(left, 0, widths[index], height());
        left += widths[index] + kGap;
    }
}

}  // namespace quvolo::qt
