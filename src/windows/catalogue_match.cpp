/*
 * Scans the catalogue in order and returns column 2 of the first row whose column 1 contains the
 * name; rows of fewer than three cells are skipped.
 */
#include "windows/catalogue_match.h"

#include "text/gbk_search.h"

namespace quvolo {

std::string matching_game_id(const std::vector<ui::ReportRow>& catalogue, std::string_view name) {
    if (name.empty()) {
        return {};
    }
    for (const ui::ReportRow& game : catalogue) {
        if (game.size() > 2 && find_text(game.cell(1), name, 1, true) != -1) {
            return std::string(game.cell(2));
        }
    }
    return {};
}

}  // namespace quvolo
