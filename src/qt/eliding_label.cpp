/*
 * A plain-text label that asks for the width of its whole text, shrinks to no less than three
 * ellipsis widths, and re-elides its text whenever the text or its size changes.
 */
#include "qt/eliding_label.h"

#include <QFontMetrics>

namespace quvolo::qt {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidingLabel::set_whole_text(const QString& text) {
    if (text == whole_) {
        return;
    }
    whole_ = text;
    // updateGeometry runs first so the layout hears of the new width hint; fit then works with the
    // current width.
    updateGeometry();
    fit();
}

QSize ElidingLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(whole_) + margins.left() + margins.right() +
                      2 * margin() + 2;
    return {width, QLabel::sizeHint().height()};
}

QSize ElidingLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3,
            QLabel::minimumSizeHint().height()};
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void ElidingLabel::fit() {
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(whole_, Qt::ElideRight, room);
    if (shown != text()) {
        setText(shown);
    }
    // The tooltip is cleared whenever the whole text fits.
    setToolTip(shown == whole_ ? QString() : whole_);
}

}  // namespace quvolo::qt
