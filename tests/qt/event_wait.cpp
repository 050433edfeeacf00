/*
 * Both helpers drive the Qt event loop from the test's thread. One spins the loop until a
 * condition holds. The other answers a message box by polling the top-level widgets with a timer.
 */
#include "event_wait.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace quvolo::qt {

bool process_events_until(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        // Events are processed for at most 20ms each round, then the loop sleeps a moment before
        // checking again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

std::shared_ptr<QString> answer_next_question_yes(QObject& owner) {
    auto asked = std::make_shared<QString>();
    auto* poll = new QTimer(&owner);
    // Using the timer as the context ends the connection when the timer is deleted.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, asked] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible()) {
                *asked = box->text();
                box->button(QMessageBox::Yes)->click();
                // After one answer the timer deletes itself, so only the next box is pressed; the
                // text is stored before the click.
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start(10);
    return asked;
}

}  // namespace quvolo::qt
