#pragma once

#include "cli/command.h"

namespace quvolo::cli {

// One definition per file in this folder; main.cpp lists them.
extern const Command fetch_command;
extern const Command catalogue_command;
extern const Command deals_command;
extern const Command rankings_command;
extern const Command offers_command;
extern const Command monitor_command;
extern const Command volume_command;
extern const Command testlist_command;
extern const Command history_command;

}  // namespace quvolo::cli
