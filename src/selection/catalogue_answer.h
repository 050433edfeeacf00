#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quvolo {

struct CatalogueGame {
    std::string id;
    std::string name;
};

// The games of a catalogue answer and how much of it could be taken.
struct Catalogue {
    std::vector<CatalogueGame> games;
    // The answer is no whole catalogue (empty, cut short, an error page): the games, if any,
    // are only some.
    bool incomplete = false;
    // The answer held more than one list may keep (ui::kListBudgetMiB): only the first games
    // are kept.
    bool over_budget = false;

    std::size_t size() const { return games.size(); }
};

// The catalogue service's address on its host: every game of the marketplace.
std::string catalogue_address(std::string_view catalogue_host);

// The games of a catalogue answer in its order, names and identifiers as they stand.
Catalogue parse_catalogue(std::string_view answer);

// "游戏名 列表载入完成！", followed by what the lists lack when the answer was not whole or
// too large.
std::string catalogue_loaded_text(const Catalogue& catalogue);

}  // namespace quvolo
