/*
 * Reads the marketplace catalogue into a window's game list. The answer is cut between its call
 * wrapper and its empty trailing group, parsed, and turned into serial, name and identifier rows.
 * The list is replaced in one call.
 */
#include "windows/volume_catalogue.h"

#include "selection/catalogue_answer.h"
#include "text/text_between.h"

namespace quvolo {

std::vector<ui::ReportRow> volume_catalogue_rows(std::string_view answer) {
    // The text between the call wrapper and the empty 'WEBG' group's tail is what parse_catalogue
    // reads.
    const std::string body = text_between(answer, "callgame([", "]},{name:'WEBG',list:[]}])");
    Catalogue catalogue = parse_catalogue(body);
    std::vector<ui::ReportRow> rows;
    rows.reserve(catalogue.size());
    int serial = 0;
    for (CatalogueGame& game : catalogue.games) {
        // Serial is incremented first, so the first row is "1"; names and identifiers are moved
        // out of the catalogue.
        rows.push_back({std::to_string(++serial), std::move(game.name), std::move(game.id)});
    }
    return rows;
}

bool load_volume_catalogue(std::string_view catalogue_host, ui::WebSource& web,
                           ui::ReportList& games, std::stop_token stop) {
    const std::string answer = web.page(catalogue_address(catalogue_host), stop);
    // A stopped read leaves the list untouched.
    if (stop.stop_requested()) {
        return false;
    }
    games.replace_rows(volume_catalogue_rows(answer));
    return true;
}

}  // namespace quvolo
