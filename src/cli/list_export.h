#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "export/export_menu.h"
#include "ui/captions.h"

namespace quvolo::cli {

// Writes the list as its menu item or export button does, without the dialog: exit_ok, or
// exit_failure with "导出失败：" and the reason on `err` after "quvolo-cli COMMAND: ".
int export_list_for_cli(const ListExport& what, const std::string& path, ui::ProgressBar& progress,
                        std::ostream& err, std::string_view command);

// The same when a file was asked for (--xls); exit_ok when none was.
int export_list_if_asked(const std::optional<std::string>& path, const ListExport& what,
                         ui::ProgressBar& progress, std::ostream& err, std::string_view command);

}  // namespace quvolo::cli
