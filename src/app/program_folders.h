#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quvolo {

// Where the program finds and keeps its files, decided once at start.
struct ProgramFolders {
    // Holds config.ini, alarm.mp3 and an updater written out on request.
    std::filesystem::path files;
    // True when that is the user's configuration folder rather than the program's own.
    bool in_user_folder = false;
    // The updater installed with the program; none for a program run from a folder of its own
    // (a build tree, an unpacked copy), which writes out the one it carries.
    std::optional<std::filesystem::path> installed_updater = std::nullopt;
};

// The updater written out into a folder.
std::filesystem::path updater_path(const std::filesystem::path& folder);

// Where the updater is when the program in program_dir was installed with it.
std::filesystem::path installed_updater_path(const std::filesystem::path& program_dir);

// True when the calling user may create files in `folder`.
bool can_write_in(const std::filesystem::path& folder);

// An installed program keeps its files in the user's configuration folder, whoever runs it:
// writing beside a shared binary would mix every user's settings. A program run from a folder
// of its own keeps them there, unless it may not write in it.
ProgramFolders locate_program_folders(
    const std::filesystem::path& program_dir, const std::filesystem::path& user_config_dir,
    const std::function<bool(const std::filesystem::path&)>& writable = can_write_in);

// A sentence for the update tab when the files are kept in the user's folder, else empty; UTF-8.
std::string program_folders_note(const ProgramFolders& folders);

}  // namespace quvolo
