/*
 * Gives the export tests a scratch directory that removes itself, a GBK report list built from
 * UTF-8 text, and helpers that read or write a whole file. Tests create files under
 * TemporaryDirectory, export into them, and compare entries() and file_contents before and after
 * the export.
 */
#include "export_fixtures.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "text/codepage.h"

namespace quvolo::testing {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quvolo-export-XXXXXX");
    // mkdtemp fills in the XXXXXX in place, so after the call pattern holds the created
    // directory's name; if the directory cannot be made, the constructor throws.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Errors are collected here and dropped, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    // Tests may leave a read-only subdirectory, so owner rights are added to the directory and to
    // each direct entry to let remove_all enter and delete them; deeper entries are not changed.
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

// Gives names relative to the directory, subdirectories and their contents included, sorted so
// that two listings compare equal whatever order the filesystem returns.
std::vector<std::string> TemporaryDirectory::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        names.push_back(std::filesystem::relative(entry.path(), path_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<ui::MemoryReportList> gbk_list(const std::vector<std::string>& titles,
                                               const TextTable& rows) {
    std::vector<ui::ReportColumn> columns;
    for (const std::string& title : titles) {
        // The list holds GBK text, so titles and cells are converted from UTF-8 here.
        columns.push_back({.title = utf8_to_gbk(title)});
    }
    auto list = std::make_unique<ui::MemoryReportList>(std::move(columns));
    std::vector<ui::ReportRow> gbk_rows;
    for (const auto& row : rows) {
        std::vector<std::string> gbk_cells;
        for (const std::string& cell : row) {
            gbk_cells.push_back(utf8_to_gbk(cell));
        }
        gbk_rows.emplace_back(gbk_cells);
    }
    list->replace_rows(std::move(gbk_rows));
    return list;
}

std::string file_contents(const std::string& path) {
    // A missing path or a directory gives an empty string, so a before-and-after comparison works
    // for any target.
    if (!std::filesystem::is_regular_file(path)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates any existing file; the stream is a temporary that closes at the end of the statement.
void write_contents(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace quvolo::testing
