/*
 * Turns the monitor tab's choice chain, as named on the command line, into option setters, a check
 * for the required names, and the choosing itself. monitor_choice_options binds each option to a
 * field of a MonitorChoiceNames that the caller owns, so that struct must outlive the returned
 * options. After parsing, missing_monitor_choice reports the first required name left out.
 * make_monitor_choices then chooses game, type, the optional operator, area and server in that
 * order, and calls the matching handler after each choice, before the next list is searched.
 */
#include "cli/monitor_choices.h"

namespace quvolo::cli {

std::vector<CommandOption> monitor_choice_options(MonitorChoiceNames& names) {
    // into(field) builds a setter that holds field by reference, so every returned option writes
    // straight into the caller's names.
    const auto into = [](std::string& field) {
        return [&field](const std::string& value) { field = value; };
    };
    return {{"--game", into(names.game)},
            {"--type", into(names.type)},
            {"--operator", [&names](const std::string& value) { names.operator_name = value; }},
            {"--area", into(names.area)},
            {"--server", into(names.server)}};
}

std::optional<std::string> missing_monitor_choice(const MonitorChoiceNames& names) {
    // The names are checked in the order game, type, area, server, so with game and area both
    // empty only "--game is needed" is returned. --operator is never required here.
    const std::pair<const char*, const std::string*> needed[] = {{"--game", &names.game},
                                                                 {"--type", &names.type},
                                                                 {"--area", &names.area},
                                                                 {"--server", &names.server}};
    for (const auto& [option, value] : needed) {
        if (value->empty()) {
            return std::string(option) + " is needed";
        }
    }
    return std::nullopt;
}

std::optional<std::string> make_monitor_choices(const MonitorChoiceNames& names,
                                                MonitorTabControls& tab,
                                                MonitorTabHandlers& handlers) {
    // For a game given as "id:ID", choose_item gets the 编号1 list and the text after the
    // three-character prefix instead of the shown list and the full name; for example, "id:42"
    // passes "42".
    const bool by_id = names.game.starts_with("id:");
    if (auto error = choose_item(tab.游戏列表_游戏名_显1,
                                 by_id ? tab.游戏列表_游戏名_编号1 : tab.游戏列表_游戏名_显1,
                                 by_id ? names.game.substr(3) : names.game,
                                 by_id ? "game with the identifier" : "game")) {
        return error;
    }
    // A handler runs only after its own choice succeeded. An error returns before any later
    // handler runs, and the earlier choices stay made.
    handlers.game_chosen();
    if (auto error =
            choose_item(tab.商品类型_类型_显1, tab.商品类型_类型_显1, names.type, "goods type")) {
        return error;
    }
    handlers.type_chosen();
    // A goods type with an operator choice lists its areas only once an operator is chosen.
    if (names.operator_name || tab.运营商_显.count() > 0) {
        // A named operator is tried even when the operator list is empty. If the list has items
        // but no --operator was given, value_or passes an empty string as the name.
        if (auto error = choose_item(tab.运营商_显, tab.运营商_显, names.operator_name.value_or(""),
                                     "operator")) {
            return error;
        }
        handlers.operator_chosen();
    }
    if (auto error =
            choose_item(tab.游戏分区_大区_显1, tab.游戏分区_大区_显1, names.area, "area")) {
        return error;
    }
    handlers.area_chosen();
    if (auto error =
            choose_item(tab.游戏伺服_服务器_显1, tab.游戏伺服_服务器_显1, names.server, "server")) {
        return error;
    }
    handlers.server_chosen();
    return std::nullopt;
}

}  // namespace quvolo::cli
