#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quvolo {

// The stream of this name in the root storage of a compound document (version 3 or 4, in the
// regular or the mini stream), or nothing with the reason (UTF-8) in `error`. Any file may
// come here: every offset is checked, every sector chain is cut at the number of sectors the
// file holds, and a stream is never larger than the file.
std::optional<std::string> compound_file_stream(std::string_view file, std::u16string_view name,
                                                std::string& error);

}  // namespace quvolo
