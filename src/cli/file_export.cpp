/*
 * Writes a list to a file through export_list_view, with the export's own columns and sheet name
 * and the caller's progress bar. On failure it reports the reason and returns exit_failure.
 */
#include "cli/file_export.h"

#include "cli/command.h"
#include "export/export_list_view.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo::cli {

int export_list_file(const ListExport& what, const std::string& path, ui::ProgressBar& progress_bar,
                     std::string_view command, std::ostream& err) {
    std::string reason;
    const bool written = export_list_view(
        what.list, path,
        {.columns = what.columns, .sheet_name = what.sheet_name, .progress_bar = &progress_bar},
        &reason);
    if (!written) {
        // The prefix and reason are joined and treated as GBK, then converted to UTF-8 as one
        // string.
        err << "quvolo-cli " << command << ": " << gbk_to_utf8(GBK("导出失败：") + reason) << "\n";
        return exit_failure;
    }
    return exit_ok;
}

}  // namespace quvolo::cli
