/*
 * Fills the game lists of both query tabs from one parsed catalogue and can fetch and show a
 * catalogue on the calling thread. Names and identifiers are copied into parallel vectors, so the
 * item at each index in one list belongs to the same game as the item at that index in the other.
 */
#include "app/catalogue.h"

#include "net/fetch.h"
#include "ui/activity.h"

namespace quvolo {
namespace {

// The shown pair and the all pair get identical items, so each tab's four lists start out equal.
void show_games(const GameLists& lists, const std::vector<std::string>& names,
                const std::vector<std::string>& ids) {
    lists.shown_names.replace_items(names);
    lists.shown_ids.replace_items(ids);
    lists.all_names.replace_items(names);
    lists.all_ids.replace_items(ids);
}

}  // namespace

// Reserving catalogue.size() for both vectors keeps names[i] and ids[i] from the same game.
void show_catalogue(const Catalogue& catalogue, const CatalogueTargets& lists) {
    std::vector<std::string> names, ids;
    names.reserve(catalogue.size());
    ids.reserve(catalogue.size());
    for (const auto& game : catalogue.games) {
        names.push_back(game.name);
        ids.push_back(game.id);
    }
    show_games(lists.deal_tab, names, ids);
    show_games(lists.monitor_tab, names, ids);
}

std::size_t load_catalogue_now(std::string_view catalogue_host, MainWindowControls& controls,
                               std::stop_token stop) {
    const Catalogue catalogue =
        parse_catalogue(fetch_page(catalogue_address(catalogue_host), {}, stoppable(stop)));
    // A stopped fetch may yield a partial page, so the check comes before any list is written.
    if (stop.stop_requested()) {
        return 0;
    }
    show_catalogue(catalogue, {controls.deal.game_lists(), controls.monitor.game_lists()});
    ui::ActivityDisplay{controls.状态, controls.状态条1}.show(catalogue_loaded_text(catalogue));
    return catalogue.size();
}

}  // namespace quvolo
