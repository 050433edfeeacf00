#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/main_window_controls.h"
#include "app/monitor_tab_handlers.h"
#include "cli/command_options.h"

namespace quvolo::cli {

// The monitor tab's chain as the command line names it: shown texts in UTF-8; the game may
// also be "id:ID".
struct MonitorChoiceNames {
    std::string game, type, area, server;
    std::optional<std::string> operator_name;
};

// --game, --type, --operator, --area and --server, to join a command's own options.
std::vector<CommandOption> monitor_choice_options(MonitorChoiceNames& names);

// "--game is needed" and the like for the first choice left out.
std::optional<std::string> missing_monitor_choice(const MonitorChoiceNames& names);

// Makes the choices through the monitor tab's handlers, as clicks would; an error naming the
// items there are when a name is not among them.
std::optional<std::string> make_monitor_choices(const MonitorChoiceNames& names,
                                                MonitorTabControls& tab,
                                                MonitorTabHandlers& handlers);

}  // namespace quvolo::cli
