#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_session.h"
#include "ui/memory_captions.h"
#include "windows/batch_window_services.h"

namespace quvolo::cli {

// A batch window's services on the command line: the session's web source, pacer, clock and
// desktop with the window's hosts; each job runs to its end before the next, and Ctrl+C stops
// the running one through the session's token.
struct BatchCliSession {
    explicit BatchCliSession(const CommandContext& context);

    CliSession session;
    BatchWindowServices services;
};

// A whole number of 1 or more, or nothing.
std::optional<long long> positive_number(const std::string& text);

// While it lives, the scan's progress line goes to `err` each time it changes: a line per game,
// or one line rewritten in place on a terminal.
class ScanProgressLines {
  public:
    ScanProgressLines(ui::MemoryLabel& progress, std::ostream& err);
    ~ScanProgressLines();
    ScanProgressLines(const ScanProgressLines&) = delete;
    ScanProgressLines& operator=(const ScanProgressLines&) = delete;

  private:
    ui::MemoryLabel& progress_;
    std::ostream& err_;
    bool live_;
    bool shown_ = false;
};

}  // namespace quvolo::cli
