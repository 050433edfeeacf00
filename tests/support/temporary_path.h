#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quvolo::testing {

// A path in the temporary folder that no other test process uses: ctest runs tests (and other
// checkouts run theirs) at the same time, and a shared name lets one remove another's files.
inline std::filesystem::path temporary_path(const std::filesystem::path& name) {
    return std::filesystem::temp_directory_path() /
           (name.stem().string() + "-" + std::to_string(::getpid()) + name.extension().string());
}

}  // namespace quvolo::testing
