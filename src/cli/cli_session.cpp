/*
 * Builds the main window's controls and handlers without a window. It finds the files folder by
 * the same rule as the window, sets up hosts from the chosen config.ini, and opens the program
 * history. A console desktop, sequential tasks and an appearance that does nothing complete the
 * wiring. The destructor flushes the history and reports a failure on stderr.
 */
#include "cli/cli_session.h"

#include <unistd.h>

#include <cstdlib>

#include "app/program_folders.h"
#include "demo/demo_marketplace.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

std::filesystem::path program_dir() {
    std::error_code error;
    // The program directory comes from the /proc/self/exe link; if that cannot be read, the
    // current directory is used.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// The window's user configuration folder, found by the same rule as its toolkit's.
std::filesystem::path user_config_dir() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // XDG_CONFIG_HOME is used only when it is absolute (starts with '/'); otherwise HOME/.config,
    // or a relative ".config" when HOME is unset.
    const std::filesystem::path base = configured && *configured == '/'
                                           ? std::filesystem::path(configured)
                                           : std::filesystem::path(home ? home : "") / ".config";
    return base / "Lumora" / "Quvolo";
}

// An installed command line reads the window's config.ini.
std::filesystem::path files_dir() {
    return locate_program_folders(program_dir(), user_config_dir()).files;
}

}  // namespace

std::filesystem::path cli_config_file(const CommandContext& context) {
    // The files folder stands as the program directory here, so without --config or $QUVOLO_CONFIG
    // the file is files_dir()/config.ini.
    return choose_config_path(files_dir(), context.global.config);
}

// Members are built in declaration order: setup, controls and the rest come before history,
// history before services, and services before handlers. The initializers here rely on that order.
// cli_config_file runs twice, locating the folders each time.
CliSession::CliSession(const CommandContext& context)
    : setup(set_up_hosts(cli_config_file(context))),
      desktop(context.err),
      pacer(context.global.pace),
      tasks(context.global.stop),
      history(open_program_history({cli_config_file(context), user_data_dir_without_toolkit()},
                                   controls.历史状态)),
      services{setup.hosts,
               files_dir(),
               {web, pacer, clock, desktop, tasks},
               appearance,
               alarm,
               windows,
               [] { return false; },
               history ? &history->recorder : nullptr,
               history ? &history->store : nullptr},
      handlers(controls, services),
      err_(context.err) {
    if (!setup.note.empty()) {
        context.err << setup.note << "\n";
    }
}

CliSession::~CliSession() {
    if (history) {
        // A non-empty history status after the flush is taken as a failure; it is converted from
        // GBK to UTF-8 for stderr.
        history->recorder.flush();
        const std::string failure = controls.历史状态.caption();
        if (!failure.empty()) {
            err_ << gbk_to_utf8(failure) << "\n";
        }
    }
}

int CliSession::load_catalogue() {
    // The count is read from the hidden game-name list that the window's load fills.
    handlers.filters.load_catalogue();
    return controls.deal.游戏列表_游戏名_隐.count();
}

}  // namespace quvolo::cli
