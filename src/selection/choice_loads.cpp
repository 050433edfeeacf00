/*
 * Loads the lists that follow a game or area choice: a game's areas and goods types, then an
 * area's servers, each read from a JSON-P service and written into its pair of lists.
 * begin_game_load and begin_area_load run first and take the write turns that the worker later
 * hands to fill_list_pair. A load that loses its turn or gets its stop leaves every list it has
 * not yet written to the newer load.
 */
#include "selection/choice_loads.h"

#include <chrono>

#include "selection/list_pair_fill.h"
#include "selection/load_end.h"
#include "text/gbk_literal.h"
#include "text/text_between.h"

namespace quvolo {
namespace {

// This is the wait between the areas request and the goods types request of one game load. A false
// return from the pause means the load was stopped, and the load ends there.
constexpr std::chrono::milliseconds kPauseBetweenServices{1000};

// This is called before each request of a game load, so each request uses the game selected at
// that moment.
std::string chosen_game_id(const DealChoiceLists& lists) {
    lists.games.follow_choice();
    return lists.games.hidden.item(lists.games.hidden.selected());
}

}  // namespace

GameLoadTurns begin_game_load(DealChoiceTurns& turns) {
    // A game choice also stops any servers load still running and takes the servers turn below,
    // because that game's areas are about to be replaced.
    turns.area_load.request_stop();
    return {turns.areas.begin(), turns.types.begin(), turns.servers.begin(),
            replace_load(turns.game_load)};
}

AreaLoadTurns begin_area_load(DealChoiceTurns& turns) {
    // An area choice takes only the servers turn, so a running game load still finishes its areas
    // and types. That load's later emptying of the servers then finds the turn taken and leaves
    // them as they are.
    return {turns.servers.begin(), replace_load(turns.area_load)};
}

std::string areas_address(std::string_view catalogue_host, std::string_view game_id) {
    return std::string(catalogue_host) +
           "/ajax.axd?methodName=gamesV31&cache=20&gameType=GameAreas&tradingType=other&id=" +
           std::string(game_id) + "&jsoncallback=callarea";
}

std::string servers_address(std::string_view catalogue_host, std::string_view area_id) {
    return std::string(catalogue_host) +
           "/ajax.axd?methodName=gamesV31&cache=20&gameType=GameServers&tradingType=other&id=" +
           std::string(area_id) + "&jsoncallback=callserver";
}

std::string goods_types_address(std::string_view trading_host, std::string_view game_id) {
    // The service is asked with its callback key twice; its answer then names the callback
    // "calltype,calltype", which the cutting expects.
    return std::string(trading_host) +
           "/auction/GameGetBizOfferTypeHandler.ashx?jsoncallback=calltype&gm=" +
           std::string(game_id) + "&jsoncallback=calltype";
}

void load_areas_and_goods_types(const DealChoiceLists& lists, DealChoiceTurns& turns,
                                GameLoadTurns held, const ChoiceLoadEnvironment& environment) {
    // The LoadEnd guards only the areas turn. A newer game load takes that turn and ends this
    // load, while an area load begun meanwhile takes only the servers turn and lets this one run
    // on.
    const LoadEnd end(held.stop, environment.stop, turns.areas, held.areas);
    const std::stop_token stop = end.stop();
    if (end.superseded()) {
        return;
    }
    environment.activity.show(GBK("分区类型 列表载入中..."));

    const std::string areas_answer = environment.read_page(
        areas_address(environment.catalogue_host, chosen_game_id(lists)), stop);
    if (end.superseded() ||
        !fill_list_pair(text_between(areas_answer, "callarea([", "])"), lists.areas,
                        kCatalogueEntryMarkers, turns.areas, held.areas)) {
        return;
    }
    if (!environment.pacer.pause(kPauseBetweenServices, stop) || end.superseded()) {
        return;
    }

    const std::string types_answer = environment.read_page(
        goods_types_address(environment.trading_host, chosen_game_id(lists)), stop);
    if (end.superseded() ||
        !fill_list_pair(text_between(types_answer, "calltype,calltype([", "])"), lists.types,
                        kGoodsTypeEntryMarkers, turns.types, held.types)) {
        return;
    }
    // An area chosen meanwhile has taken the servers' turn; its servers stay.
    turns.servers.write(held.servers, [&] {
        lists.servers.shown.clear();
        lists.servers.hidden.clear();
    });
    // The done text is shown only while no newer game load has begun, so it never covers that
    // load's loading text.
    if (!end.superseded()) {
        environment.activity.show(GBK("分区类型 列表载入完成！"));
    }
}

void load_servers(const DealChoiceLists& lists, DealChoiceTurns& turns, AreaLoadTurns held,
                  const ChoiceLoadEnvironment& environment) {
    // This load is guarded by the servers turn, which both game loads and area loads take, so a
    // newer choice of either kind ends it.
    const LoadEnd end(held.stop, environment.stop, turns.servers, held.servers);
    const std::stop_token stop = end.stop();
    if (end.superseded()) {
        return;
    }
    // Both pairs follow their choice before the area identifier is read from the hidden areas list
    // at its selection.
    lists.areas.follow_choice();
    environment.activity.status_bar.set_part(1, GBK("载入服务器列表中....."));
    lists.games.follow_choice();
    const std::string area_id = lists.areas.hidden.item(lists.areas.hidden.selected());

    const std::string answer =
        environment.read_page(servers_address(environment.catalogue_host, area_id), stop);
    if (end.superseded() ||
        !fill_list_pair(text_between(answer, "callserver([", "])"), lists.servers,
                        kCatalogueEntryMarkers, turns.servers, held.servers)) {
        return;
    }
    environment.activity.status_bar.set_part(1, GBK("服务器列表载入完成！"));
}

}  // namespace quvolo
