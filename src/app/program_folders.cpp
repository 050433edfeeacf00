#include "app/program_folders.h"

#include <unistd.h>

namespace quvolo {
std::filesystem::path updater_path(const std::filesystem::path& folder) {
    return folder / "Lumora自动更新";
}

std::filesystem::path installed_updater_path(const std::filesystem::path& program_dir) {
    // The build system places the updater relative to the installed program.
    return (program_dir / QUVOLO_INSTALLED_UPDATER).lexically_normal();
}

// The folder must be a directory and allow both writing and search (W_OK and X_OK).
bool can_write_in(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// An installed updater file wins, and the files then go to the user's folder; otherwise a writable
// program folder is used, and failing that the user's folder without an updater.
ProgramFolders locate_program_folders(
    const std::filesystem::path& program_dir, const std::filesystem::path& user_config_dir,
    const std::function<bool(const std::filesystem::path&)>& writable) {
    const auto installed = installed_updater_path(program_dir);
    std::error_code error;
    if (std::filesystem::is_regular_file(installed, error)) {
        return {user_config_dir, true, installed};
    }
    if (writable(program_dir)) {
        return {program_dir, false, std::nullopt};
    }
    return {user_config_dir, true, std::nullopt};
}

// Only files kept in the user's folder produce a sentence, which names that folder.
std::string program_folders_note(const ProgramFolders& folders) {
    if (!folders.in_user_folder) {
        return {};
    }
    return "配置文件 config.ini 和报警声音 alarm.mp3 保存在用户配置文件夹：" +
           folders.files.string();
}

}  // namespace quvolo
