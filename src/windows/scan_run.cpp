/*
 * Puts the scan's control writes and the Pause, Continue and Stop texts under one mutex, while the
 * switch does its sleeping outside it.
 */
#include "windows/scan_run.h"

namespace quvolo {

bool ScanRun::write(const std::function<void()>& write) {
    // proceed() sleeps through a pause without the lock, so the buttons can still take it; it
    // turns false once stopped.
    while (switch_.proceed()) {
        std::lock_guard lock(writing_);
        // Paused between the check and the lock: sleep again, outside the lock.
        if (switch_.paused()) {
            continue;
        }
        if (switch_.stopped()) {
            return false;
        }
        write();
        return true;
    }
    return false;
}

bool ScanRun::finish(const std::function<void()>& last_write) {
    return write([&] {
        last_write();
        // Stopping inside the locked write means a later Pause or Stop finds the run stopped and
        // writes no text.
        switch_.stop();
    });
}

bool ScanRun::wait(ui::Pacer& pacer, std::chrono::milliseconds duration) {
    return switch_.wait(pacer, duration);
}

void ScanRun::pause(const std::function<void()>& show) {
    std::lock_guard lock(writing_);
    if (!switch_.stopped()) {
        switch_.pause();
        show();
    }
}

void ScanRun::resume(const std::function<void()>& show) {
    std::lock_guard lock(writing_);
    if (!switch_.stopped()) {
        show();
        switch_.resume();
    }
}

void ScanRun::stop(const std::function<void()>& show) {
    std::lock_guard lock(writing_);
    if (!switch_.stopped()) {
        switch_.stop();
        show();
    }
}

void ScanRun::stop_silently() {
    std::lock_guard lock(writing_);
    switch_.stop();
}

}  // namespace quvolo
