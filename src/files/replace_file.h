#pragma once

#include <string>
#include <string_view>

namespace quvolo {

// Writes bytes to a new file beside path, flushes it to disk and renames it over path, so
// path only ever names a complete file. A replaced regular file's mode is kept, and its owner
// where permitted; a symbolic link at path is replaced, never followed. On failure (a full disk,
// the file-size limit, ...) nothing new is left behind and failure_reason (GBK) says what went
// wrong.
bool write_file_replacing(const std::string& path, std::string_view bytes,
                          std::string& failure_reason);

}  // namespace quvolo
