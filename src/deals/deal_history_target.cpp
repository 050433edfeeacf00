#include "deals/deal_history_target.h"

#include "text/codepage.h"

namespace quvolo {
namespace {

// The identifier a crawl would take and the name shown beside it; "-1" and no name without one.
void take_choice(const ListPair& pair, std::string& id, std::string& name) {
    id = pair.chosen_id_or_all();
    if (id.empty()) {
        id = "-1";
    }
    name = id == "-1" ? std::string() : gbk_to_utf8(pair.shown.item(pair.hidden.selected()));
}

}  // namespace

std::optional<history::Target> deal_history_target(const DealChoiceLists& choices) {
    history::Target target;
    take_choice(choices.games, target.game, target.game_name);
    if (target.game == "-1") {
        return std::nullopt;
    }
    take_choice(choices.areas, target.area, target.area_name);
    take_choice(choices.servers, target.server, target.server_name);
    take_choice(choices.types, target.type, target.type_name);
    return target;
}

}  // namespace quvolo
