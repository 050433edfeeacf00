/*
 * Gives each test a fresh folder under the temporary path, plus helpers that write and read whole
 * files in binary. The constructor clears whatever an earlier run left at that path before
 * creating it. The destructor removes the folder with everything in it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "temporary_path.h"

namespace quvolo::testing {

// A folder of its own for one test, removed with everything in it.
class TemporaryFolder {
  public:
    TemporaryFolder() : path_(temporary_path("quvolo_files_test")) {
        // Clearing first lets a folder left by an aborted run start empty, so entries() counts
        // only this test's files.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::size_t entries() const {
        std::size_t count = 0;
        // Counts direct children only, not the contents of subfolders.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) {
            ++count;
        }
        return count;
    }

  private:
    std::filesystem::path path_;
};

inline void write_text(const std::string& path, const std::string& text) {
    // Truncation makes a shorter text fully replace longer old content.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace quvolo::testing
