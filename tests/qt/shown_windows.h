#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

namespace quvolo::qt {

// The shown top-level windows of one kind.
template <class Window>
QList<Window*> shown_windows() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            found.append(window);
        }
    }
    return found;
}

}  // namespace quvolo::qt
