#include "app/program_files.h"

#include "app/ini_file.h"
#include "app/version_answer.h"
#include "embedded.h"
#include "files/replace_file.h"

namespace quvolo {

std::filesystem::path config_path(const std::filesystem::path& folder) {
    return folder / "config.ini";
}

void write_program_files(const std::filesystem::path& folder) {
    const auto alarm = folder / "alarm.mp3";
    std::error_code error;
    // The user's configuration folder may not exist yet.
    std::filesystem::create_directories(folder, error);
    std::string ignored_reason;
    if (!std::filesystem::exists(alarm, error)) {
        write_file_replacing(alarm.string(), alarm_sound(), ignored_reason);
    }
    // A file that is not a settings file (too large, a FIFO, ...) is left as it is rather than
    // replaced by the one line of the version.
    std::string ignored_problem;
    auto config = IniFile::load(config_path(folder), ignored_problem);
    if (!config) {
        return;
    }
    config->set_value("基本配置", "版本号", kInstalledVersion);
    config->write(config_path(folder));
}

}  // namespace quvolo
