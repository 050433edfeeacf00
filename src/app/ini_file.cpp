/*
 * Reads, edits and writes INI text while keeping every line's original text. parse splits the text
 * into Line records, each classified once as a header, blank, comment or key line. Lookups scan
 * from a section's header to the next header. set_value replaces a key line in place or inserts a
 * new one, and text rejoins all lines with CRLF.
 */
#include "app/ini_file.h"

#include "files/read_small_file.h"
#include "files/replace_file.h"

namespace quvolo {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Text made only of blanks gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

// Header detection comes before the comment test. For "  a = 1", '=' is at 4, so name is "a" and
// value_at is 5. A line starting with '=' gets an empty name and value_at 1. A line without '='
// keeps value_at 0, which marks it as not a key line.
IniFile::Line::Line(std::string_view line) : text(line) {
    const std::string_view content = trimmed(line);
    is_blank = content.empty();
    if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
        is_header = true;
        name = trimmed(content.substr(1, content.size() - 2));
        return;
    }
    if (is_blank || content.front() == ';' || content.front() == '#') {
        return;
    }
    const auto equals = line.find('=');
    if (equals != std::string_view::npos) {
        name = trimmed(line.substr(0, equals));
        value_at = equals + 1;
    }
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& path, std::string& problem) {
    // kMostIniBytes is passed as the size limit for the read.
    std::optional<std::string> text = read_small_file(path.string(), kMostIniBytes, problem);
    if (!text) {
        return std::nullopt;
    }
    return parse(*text);
}

IniFile IniFile::read(const std::filesystem::path& path) {
    std::string ignored_problem;
    // Any failure from load becomes an empty file.
    return load(path, ignored_problem).value_or(IniFile());
}

// A trailing newline adds no empty last line, because the loop stops when start reaches the size.
// "a\n\nb" gives three lines, and a lone '\r' at a line's end is dropped.
IniFile IniFile::parse(std::string_view text) {
    IniFile file;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        file.lines_.emplace_back(line);
        start = end + 1;
    }
    return file;
}

// The first header with that name wins; later duplicates are never found.
std::size_t IniFile::find_section(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].is_header && lines_[i].name == section) {
            return i;
        }
    }
    return lines_.size();
}

std::size_t IniFile::section_end(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && !lines_[end].is_header) {
        ++end;
    }
    return end;
}

// For a missing section the header is lines_.size(), so the loop starts past the end and returns
// null.
const IniFile::Line* IniFile::find_key(std::string_view section, std::string_view key) const {
    const auto header = find_section(section);
    for (std::size_t i = header + 1; i < lines_.size() && !lines_[i].is_header; ++i) {
        if (lines_[i].value_at > 0 && lines_[i].name == key) {
            return &lines_[i];
        }
    }
    return nullptr;
}

bool IniFile::has_section(std::string_view section) const {
    return find_section(section) < lines_.size();
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const Line* line = find_key(section, key);
    if (line == nullptr) {
        return std::nullopt;
    }
    // value_at indexes the untrimmed original text, the same text the '=' was found in.
    return std::string(trimmed(std::string_view(line->text).substr(line->value_at)));
}

void IniFile::set_value(std::string_view section, std::string_view key, std::string_view value) {
    const std::string line = std::string(key) + "=" + std::string(value);
    const auto header = find_section(section);
    if (header == lines_.size()) {
        // For a new section, trailing blank lines are dropped and one blank line separates it from
        // earlier text, unless the file is empty.
        while (!lines_.empty() && lines_.back().is_blank) {
            lines_.pop_back();
        }
        if (!lines_.empty()) {
            lines_.emplace_back("");
        }
        lines_.emplace_back("[" + std::string(section) + "]");
        lines_.emplace_back(line);
        return;
    }
    const auto end = section_end(header);
    auto insert_at = end;
    // The new key goes after the section's last non-blank line. In "[a]","x=1","","[b]", setting
    // a.y inserts at index 2, so the blank line stays before [b].
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].value_at > 0 && lines_[i].name == key) {
            lines_[i] = Line(line);
            return;
        }
        if (!lines_[i].is_blank) {
            insert_at = i + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at), Line(line));
}

// Every line, including the last, ends with CRLF.
std::string IniFile::text() const {
    std::string text;
    for (const auto& line : lines_) {
        text += line.text;
        text += "\r\n";
    }
    return text;
}

bool IniFile::write(const std::filesystem::path& path) const {
    std::string ignored_reason;
    return write_file_replacing(path.string(), text(), ignored_reason);
}

}  // namespace quvolo
