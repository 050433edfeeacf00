/*
 * Keeps the run last started by a batch window and answers for it on the window's thread. start
 * hands the scan a fresh ScanRun on a worker. Stopping the worker's token stops that run silently.
 * running, close_requested and close all go through the same shared run.
 */
#include "windows/window_scan.h"

#include "text/gbk_literal.h"

namespace quvolo {

void WindowScan::start(ui::TaskRunner& tasks, std::function<void(ScanRun&)> scan) {
    // Each start replaces the run; the worker's lambda holds its own shared_ptr, so the run
    // outlives both replacement and window.
    run_ = std::make_shared<ScanRun>();
    tasks.run_on_worker([run = run_, scan = std::move(scan)](std::stop_token stop) {
        // Registered for the scan's whole length; if the token is already stopped, it runs at
        // once.
        const std::stop_callback closed(stop, [&run] { run->stop_silently(); });
        scan(*run);
    });
}

ScanRun* WindowScan::running() const {
    // A stopped run counts as not running even while its worker is still returning.
    return run_ && !run_->stopped() ? run_.get() : nullptr;
}

bool WindowScan::close_requested(ui::Desktop& desktop) {
    if (running() == nullptr) {
        return true;
    }
    const ui::MessageAnswer answer = desktop.message_box({.text = GBK("正在查询中，确定要关闭吗？"),
                                                          .title = GBK("信息："),
                                                          .buttons = ui::MessageButtons::yes_no,
                                                          .icon = ui::MessageIcon::question});
    // Any answer but yes keeps the window open and the scan running.
    if (answer != ui::MessageAnswer::yes) {
        return false;
    }
    close();
    return true;
}

void WindowScan::close() {
    // Before any start there is no run and nothing to stop.
    if (run_) {
        run_->stop_silently();
    }
}

}  // namespace quvolo
