#pragma once

#include <functional>
#include <memory>

#include "ui/desktop.h"
#include "ui/task_runner.h"
#include "windows/scan_run.h"

namespace quvolo {

// A batch window's scan as the window's thread sees it: the run last started, on a worker of
// the window's task runner. Closing the window stops that worker's token, which stops the run
// as Stop does, without a text.
class WindowScan {
  public:
    void start(ui::TaskRunner& tasks, std::function<void(ScanRun&)> scan);
    // The run started and neither ended nor stopped; null otherwise.
    ScanRun* running() const;
    // Asked before the user closes the window: with a scan running, only when the user agrees
    // ("正在查询中，确定要关闭吗？"), and the scan then ends at once.
    bool close_requested(ui::Desktop& desktop);
    void close();

  private:
    std::shared_ptr<ScanRun> run_;
};

}  // namespace quvolo
