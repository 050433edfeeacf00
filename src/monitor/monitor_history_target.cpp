/*
 * Turns the monitor tab's list choices into a history target. The chosen game's hidden item gives
 * the game, and the hidden address of the deepest chosen level is parsed for the type, area and
 * server identifiers. The levels are tried in the order server, area, type. The shown choices give
 * the names, converted from GBK to UTF-8.
 */
#include "monitor/monitor_history_target.h"

#include "text/codepage.h"
#include "text/split.h"

namespace quvolo {
namespace {

constexpr std::string_view kSearchFolder = "/search/";
constexpr std::string_view kPageEnd = ".shtml";

// The hidden item behind the shown choice (an identifier or an address), empty without one.
std::string chosen_hidden(const ListPair& pair) {
    const int at = pair.shown.selected();
    return at < 0 ? std::string() : pair.hidden.item(at);
}

std::string chosen_name(const ListPair& pair, const std::string& id) {
    return id == "-1" ? std::string() : gbk_to_utf8(pair.shown_choice());
}

}  // namespace

void read_search_address_ids(std::string_view address, history::Target& target) {
    const std::size_t folder = address.find(kSearchFolder);
    if (folder == std::string_view::npos) {
        return;
    }
    // For ".../search/g12/t3-a45-s6.shtml" the rest is "g12/t3-a45-s6.shtml". Past the next slash
    // it is "t3-a45-s6.shtml", and cut before ".shtml" it is "t3-a45-s6". That gives type "3",
    // area "45" and server "6".
    std::string_view rest = address.substr(folder + kSearchFolder.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
        return;
    }
    rest = rest.substr(slash + 1);
    // Without ".shtml", find gives npos and substr keeps the whole rest.
    rest = rest.substr(0, rest.find(kPageEnd));
    for (const std::string& part : split_text(rest, "-")) {
        // A bare letter such as "t" has no identifier and is skipped.
        if (part.size() < 2) {
            continue;
        }
        const std::string id = part.substr(1);
        // A repeated letter overwrites the earlier value, and other letters are ignored.
        switch (part.front()) {
            case 't':
                target.type = id;
                break;
            case 'a':
                target.area = id;
                break;
            case 's':
                target.server = id;
                break;
            default:
                break;
        }
    }
}

std::optional<history::Target> monitor_history_target(const MonitorChoiceLists& choices) {
    const std::string game = chosen_hidden(choices.games);
    if (game.empty()) {
        return std::nullopt;
    }
    history::Target target;
    target.game = game;
    target.game_name = gbk_to_utf8(choices.games.shown_choice());
    // Only the deepest level with an address is parsed, and the break keeps shallower levels from
    // being read at all.
    for (const ListPair* level : {&choices.servers, &choices.areas, &choices.types}) {
        const std::string address = chosen_hidden(*level);
        if (!address.empty()) {
            read_search_address_ids(address, target);
            break;
        }
    }
    // An identifier still "-1" gets an empty name instead of the list's shown text.
    target.type_name = chosen_name(choices.types, target.type);
    target.area_name = chosen_name(choices.areas, target.area);
    target.server_name = chosen_name(choices.servers, target.server);
    return target;
}

}  // namespace quvolo
