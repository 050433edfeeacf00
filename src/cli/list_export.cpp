/*
 * Writes a list to a file without the export dialog and reports a failure on the error stream.
 * export_list_if_asked wraps it for an optional path, so a command can call it whether or not
 * --xls was given.
 */
#include "cli/list_export.h"

#include "cli/command.h"
#include "export/export_list_view.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo::cli {

int export_list_for_cli(const ListExport& what, const std::string& path, ui::ProgressBar& progress,
                        std::ostream& err, std::string_view command) {
    std::string reason;
    const bool written = export_list_view(
        what.list, path,
        {.columns = what.columns, .sheet_name = what.sheet_name, .progress_bar = &progress},
        &reason);
    if (!written) {
        // The prefix and reason are joined and treated as GBK, then converted to UTF-8 as one
        // string.
        err << "quvolo-cli " << command << ": " << gbk_to_utf8(GBK("导出失败：") + reason) << "\n";
        return exit_failure;
    }
    return exit_ok;
}

int export_list_if_asked(const std::optional<std::string>& path, const ListExport& what,
                         ui::ProgressBar& progress, std::ostream& err, std::string_view command) {
    return path ? export_list_for_cli(what, *path, progress, err, command) : exit_ok;
}

}  // namespace quvolo::cli
