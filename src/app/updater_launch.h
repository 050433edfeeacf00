#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/hosts.h"
#include "app/program_folders.h"

namespace quvolo {

// Writes the carried updater into `folder` (replacing an older file) and makes it executable.
std::optional<std::filesystem::path> write_updater(const std::filesystem::path& folder);

// The environment `base` (a null-terminated list of NAME=value) with `extra` added, each extra
// variable replacing a setting of the same name.
std::vector<std::string> merged_environment(
    const char* const* base, const std::vector<std::pair<std::string, std::string>>& extra);

// Starts a program without arguments in a process of its own and does not wait for it.
// The extra environment tells it what it cannot learn from its own directory.
bool launch_detached(const std::filesystem::path& program,
                     const std::vector<std::pair<std::string, std::string>>& extra_environment);

// Starts the installed updater, or else writes the carried one into the files folder (replacing
// an older one) and starts that, without arguments and without waiting; it is told which
// config.ini holds the installed version. False when it could not be written or started.
bool start_updater(const ProgramFolders& folders, const Hosts& hosts);

}  // namespace quvolo
