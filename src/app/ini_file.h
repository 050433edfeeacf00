#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quvolo {

// A settings file is small; anything larger is not one of ours and is left alone.
inline constexpr std::size_t kMostIniBytes = std::size_t{1} << 20;

// An INI file kept line by line, so that writing one key leaves every other line as it was.
// Each line is taken apart once when read; a lookup is one pass over its section.
class IniFile {
  public:
    // A missing file reads as empty. A file that is not a regular file of at most kMostIniBytes
    // (a FIFO, a device, a directory, a larger file) gives nothing and problem (UTF-8) says why.
    static std::optional<IniFile> load(const std::filesystem::path& path, std::string& problem);
    // As load, with anything unusable read as empty.
    static IniFile read(const std::filesystem::path& path);
    static IniFile parse(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    bool has_section(std::string_view section) const;
    void set_value(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;
    // Written beside the target and renamed into place; false when that fails.
    bool write(const std::filesystem::path& path) const;

  private:
    struct Line {
        explicit Line(std::string_view text);
        std::string text;
        bool is_header = false;
        bool is_blank = false;
        std::string name;          // a header's section, a "key=value" line's key; empty otherwise
        std::size_t value_at = 0;  // where a key line's value starts
    };

    // Index of the section's header line, or lines_.size() when absent.
    std::size_t find_section(std::string_view section) const;
    std::size_t section_end(std::size_t header) const;
    const Line* find_key(std::string_view section, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace quvolo
