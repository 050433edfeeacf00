#pragma once

#include <functional>

#include "ui/memory_captions.h"

class QProgressBar;
class QWidget;

namespace quvolo::qt {

// The bar of a scan's progress, reading "done/all".
QProgressBar* make_scan_progress_bar(ui::MemoryProgressBar& store, const char* name,
                                     QWidget* parent);

// Runs `created_event` once, after the window is first shown, so that the window is on screen
// before anything starts. Called from the window's showEvent.
void after_first_show(QWidget& window, bool& created, std::function<void()> created_event);

}  // namespace quvolo::qt
