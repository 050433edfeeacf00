#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stop_token>

#include "ui/pacer.h"
#include "ui/scan_switch.h"

namespace quvolo {

// One run of a batch scan as the window's buttons see it. The scan writes its controls only
// through write(), and Pause, Continue and Stop change the switch and write their own texts
// under the same lock, so a scan that has been paused or stopped writes nothing after the
// button's text: no late "running" over "paused", no result after "stopped". The lock is held
// only for a few control writes, never across a request or a wait.
class ScanRun {
  public:
    // Runs `write` unless the run is stopped; while paused, first sleeps until continued or
    // stopped. False once stopped.
    bool write(const std::function<void()>& write);
    // The last write of a run that has ended by itself: Pause and Stop do nothing after it.
    bool finish(const std::function<void()>& write);
    // A pause of the pacer that Stop ends at once and Pause holds after it; false once stopped.
    bool wait(ui::Pacer& pacer, std::chrono::milliseconds duration);
    // Whether the run goes on, sleeping while it is paused.
    bool proceed() { return switch_.proceed(); }
    std::stop_token stop_token() const { return switch_.stop_token(); }

    // From the window's thread; `show` writes the button's texts. Pause and Continue do
    // nothing once the run is stopped; a stop cannot be taken back.
    void pause(const std::function<void()>& show);
    void resume(const std::function<void()>& show);
    void stop(const std::function<void()>& show);
    // Closing the window: stops without a text.
    void stop_silently();

    bool paused() const { return switch_.paused(); }
    bool stopped() const { return switch_.stopped(); }

    // The game being measured (from 1) and the games of the run, written by the scan only, so
    // that the window's texts can name them.
    std::atomic<int> current{0};
    std::atomic<int> total{0};

  private:
    std::mutex writing_;
    ui::ScanSwitch switch_;
};

}  // namespace quvolo
