#pragma once

#include <filesystem>

namespace quvolo {

// Writes what the program keeps in its files folder (see ProgramFolders) at every start,
// creating the folder when missing: alarm.mp3 when missing, and config.ini's installed version
// (other keys kept). A folder that cannot be written is not an error; a config.ini that is no
// settings file (larger than kMostIniBytes, not a regular file) is left alone.
void write_program_files(const std::filesystem::path& folder);

std::filesystem::path config_path(const std::filesystem::path& folder);

}  // namespace quvolo
