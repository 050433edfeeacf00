/*
 * Mirrors caption stores onto Qt widgets: each view copies its store's caption and visibility into
 * the widget when built and on every redraw, and buttons also copy their enabled and default
 * state. A floating group box stays centred over its parent; a placed one moves to the store's
 * position.
 */
#include "qt/caption_views.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "qt/gbk_qstring.h"

namespace quvolo::qt {

LabelView::LabelView(ui::MemoryLabel& store, QLabel& widget)
    : StoreView(store, &widget), store_(store), widget_(widget) {
    // Plain text, so characters in a caption are never read as rich-text markup.
    widget_.setTextFormat(Qt::PlainText);
    redraw();
}

void LabelView::redraw() {
    widget_.setText(to_qstring(store_.caption()));
    widget_.setVisible(store_.visible());
}

ButtonView::ButtonView(ui::MemoryButton& store, QPushButton& widget)
    : StoreView(store, &widget), store_(store), widget_(widget) {
    redraw();
}

void ButtonView::redraw() {
    widget_.setText(to_qstring(store_.caption()));
    widget_.setVisible(store_.visible());
    widget_.setEnabled(store_.enabled());
    widget_.setDefault(store_.is_default());
}

FloatingGroupBoxView::FloatingGroupBoxView(ui::MemoryGroupBox& store, QGroupBox& widget)
    : StoreView(store, &widget), store_(store), widget_(widget) {
    if (QWidget* parent = widget_.parentWidget()) {
        // Watching the parent's resizes keeps the box centred whenever the parent changes size,
        // even between redraws.
        parent->installEventFilter(this);
    }
    redraw();
}

void FloatingGroupBoxView::redraw() {
    widget_.setTitle(to_qstring(store_.caption()));
    widget_.setVisible(store_.visible());
    if (store_.visible()) {
        centre();
        widget_.raise();
    }
}

bool FloatingGroupBoxView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == widget_.parentWidget()) {
        centre();
    }
    // False lets the parent handle its resize as usual.
    return false;
}

void FloatingGroupBoxView::centre() {
    const QWidget* parent = widget_.parentWidget();
    if (parent == nullptr) {
        return;
    }
    // Sized to its content first, so centring uses the real size: a 400×300 parent and a 200×100
    // box give (100, 100).
    widget_.adjustSize();
    widget_.move((parent->width() - widget_.width()) / 2,
                 (parent->height() - widget_.height()) / 2);
}

PlacedGroupBoxView::PlacedGroupBoxView(ui::MemoryGroupBox& store, QGroupBox& widget)
    : StoreView(store, &widget), store_(store), widget_(widget) {
    redraw();
}

void PlacedGroupBoxView::redraw() {
    widget_.setTitle(to_qstring(store_.caption()));
    widget_.setVisible(store_.visible());
    const auto [left, top] = store_.position();
    widget_.move(left, top);
    widget_.raise();
}

}  // namespace quvolo::qt
