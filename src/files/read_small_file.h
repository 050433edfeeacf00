#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quvolo {

// The bytes of a regular file of at most `most` bytes. A missing file gives empty bytes;
// anything else that is not such a file (a directory, a device, a FIFO, a larger file, an
// unreadable one) gives nothing and `problem` (UTF-8) says why. Never blocks on a FIFO and never
// reads more than `most` + 1 bytes.
std::optional<std::string> read_small_file(const std::string& path, std::size_t most,
                                           std::string& problem);

}  // namespace quvolo
