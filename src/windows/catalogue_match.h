#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/report_list.h"

namespace quvolo {

// The identifier (column 2) of the first catalogue row whose name (column 1) contains the
// portal's name, Latin letters compared without regard to case; empty when none does. An
// empty name matches no game: it is contained in every name and would name the first.
std::string matching_game_id(const std::vector<ui::ReportRow>& catalogue, std::string_view name);

}  // namespace quvolo
