#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_session.h"
#include "ui/memory_captions.h"
#include "windows/batch_window_services.h"

namespace quvolo::cli {

// A batch window's services on the command line: the session's web source, pacer, clock and
// desktop with the window's hosts; each job runs to its end before the next.
struct BatchCliSession {
    explicit BatchCliSession(const CommandContext& context);

    CliSession session;
    BatchWindowServices services;
};

// The options of a batch command: --json, --xls FILE, and the command's own, each with a
// number (--limit N, --page N) or none (--volume).
struct BatchOptions {
    bool json = false;
    std::optional<std::string> xls;
    std::vector<std::string> flags;                          // given flags of the command's own
    std::vector<std::pair<std::string, long long>> numbers;  // given numbered options
};

// Reads the arguments; an error message for an unknown option or a number that is not one of
// at least 1.
std::optional<std::string> parse_batch_options(const std::vector<std::string>& args,
                                               const std::vector<std::string_view>& flags,
                                               const std::vector<std::string_view>& numbered,
                                               BatchOptions& options);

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

// Writes the list as the export button does, without its dialog: exit_ok, or exit_failure with
// "导出失败：" and the reason on `err` after "quvolo-cli COMMAND: ".
int export_list_for_cli(const ListExport& what, const std::string& path, ui::ProgressBar& progress,
                        std::ostream& err, std::string_view command);

}  // namespace quvolo::cli
