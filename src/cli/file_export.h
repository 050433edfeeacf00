#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "export/export_menu.h"
#include "ui/captions.h"

namespace quvolo::cli {

// A list's menu export without its dialog, to path: the same columns and sheet name. Exit
// code 1, with the reason on err after the command's name, when it could not be written.
int export_list_file(const ListExport& what, const std::string& path, ui::ProgressBar& progress_bar,
                     std::string_view command, std::ostream& err);

}  // namespace quvolo::cli
