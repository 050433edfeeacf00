#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace quvolo::qt {

// Processes the window's events until `done` holds; false when the deadline passed first.
// The deadline only bounds a failing test, it measures nothing.
bool process_events_until(const std::function<bool()>& done,
                          std::chrono::milliseconds deadline = std::chrono::seconds(30));

// Presses Yes on the next question box that shows, polling while `owner` lives; what the box
// asked, once it has been answered.
std::shared_ptr<QString> answer_next_question_yes(QObject& owner);

}  // namespace quvolo::qt
