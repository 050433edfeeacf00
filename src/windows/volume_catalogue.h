#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "ui/report_list.h"
#include "ui/web_source.h"

namespace quvolo {

// The games of a catalogue answer between its call wrapper and its last group, which holds no
// game ('WEBG'), as rows of serial number from 1, name and identifier.
std::vector<ui::ReportRow> volume_catalogue_rows(std::string_view answer);

// Reads the marketplace's whole catalogue into a window's game list (columns 序号, 游戏名,
// ID); the list is written whole, so no name stands beside another game's identifier. A
// catalogue that cannot be read leaves the list empty. False when stopped.
bool load_volume_catalogue(std::string_view catalogue_host, ui::WebSource& web,
                           ui::ReportList& games, std::stop_token stop);

}  // namespace quvolo
