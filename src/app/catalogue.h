#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "app/main_window_controls.h"
#include "selection/catalogue_answer.h"
#include "selection/game_lists.h"

namespace quvolo {

// The game lists of both query tabs, filled together from one catalogue.
struct CatalogueTargets {
    GameLists deal_tab;
    GameLists monitor_tab;
};

// Replaces all eight lists with the games. Each list is written whole, so a name never stands
// beside another game's identifier.
void show_catalogue(const Catalogue& catalogue, const CatalogueTargets& lists);

// Reads the catalogue and shows it in the game lists of both tabs on the calling thread, with
// the activity's closing text, for the command line and tests; the number of games. A stop
// ends the request at once and leaves the lists as they were.
std::size_t load_catalogue_now(std::string_view catalogue_host, MainWindowControls& controls,
                               std::stop_token stop = {});

}  // namespace quvolo
