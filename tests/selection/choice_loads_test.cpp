/*
 * Tests the deal tab's selection loads. fill_list_pair cuts a GBK body into parallel name and
 * identifier lists. load_areas_and_goods_types and load_servers fetch through a
 * ChoiceLoadEnvironment and write only while the turn they were given by begin_game_load or
 * begin_area_load is still current. ChoiceRig stands in for the lists, captions, pacer and
 * services. Its read callback records every address and answers from a table, converting the
 * answer to GBK. A read of an address in unanswered blocks until its stop token fires. The tests
 * check which writes land when a newer choice begins another turn or the worker thread is told to
 * stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "selection/choice_loads.h"
#include "selection/list_pair_fill.h"
#include "text/codepage.h"
#include "ui/memory_captions.h"
#include "ui/memory_list_box.h"
#include "ui/scaled_pacer.h"

namespace quvolo {
namespace {

// Base addresses for the address helpers; answers are keyed by the same helper calls the loads
// make, so the keys match the requests.
constexpr const char* kCatalogue = "http://catalogue.test";
constexpr const char* kTrading = "http://trading.test";

// Turns each GBK item back into UTF-8 so that expectations can be written as literal Chinese text.
std::vector<std::string> utf8_items(const ui::MemoryListBox& list) {
    std::vector<std::string> items;
    for (const auto& item : list.items()) {
        items.push_back(gbk_to_utf8(item));
    }
    return items;
}

// The deal tab's selection lists, one game chosen, and services answering from a table.
struct ChoiceRig {
    // Each names list is paired with the ids list after it, in the order lists() hands them to the
    // loads.
    ui::MemoryListBox game_names, game_ids, type_names, type_ids, area_names, area_ids,
        server_names, server_ids;
    ui::MemoryLabel state;
    ui::MemoryStatusBar status_bar;
    // The pacer counts its pauses, which the first load test reads.
    ui::ScaledPacer pacer{0};
    DealChoiceTurns turns;
    std::map<std::string, std::string> answers;  // UTF-8, sent as GBK
    std::set<std::string> unanswered;            // a read of these ends only when it is stopped
    std::vector<std::string> requests;
    std::mutex mutex;
    // condition_variable_any is needed because only its wait overload takes a stop_token, which
    // the held read below relies on.
    std::condition_variable_any requested;

    // Two games with ids 31 and 32, and the second chosen by name only; the loads therefore ask
    // for game 32, and the first load test expects game_ids to be selected at index 1 afterwards
    // as well.
    ChoiceRig() {
        for (const char* name : {"甲", "乙"}) {
            game_names.append(utf8_to_gbk(name));
        }
        game_ids.append("31");
        game_ids.append("32");
        game_names.select(1);
    }

    DealChoiceLists lists() {
        return {{game_names, game_ids},
                {type_names, type_ids},
                {area_names, area_ids},
                {server_names, server_ids}};
    }

    // A default token can never be stopped; the concurrent test passes its thread's token instead.
    ChoiceLoadEnvironment environment(std::stop_token worker_stop = {}) {
        return {kCatalogue,
                kTrading,
                [this](const std::string& address, std::stop_token stop) {
                    // The mutex guards requests and the tables, since the read runs on a worker
                    // thread in the concurrent test.
                    std::unique_lock lock(mutex);
                    requests.push_back(address);
                    // Notifies before possibly blocking, so wait_for_request sees the address even
                    // when this read then waits.
                    requested.notify_all();
                    if (unanswered.contains(address)) {
                        // The predicate is never true, so the wait ends only when `stop` is
                        // requested; it releases the mutex meanwhile, letting the test thread
                        // record, wait and begin a newer turn.
                        requested.wait(lock, stop, [] { return false; });
                        return std::string();
                    }
                    const auto found = answers.find(address);
                    // An address with no answer reads as an empty body, which the failure test
                    // uses to stand for a service that failed.
                    return found == answers.end() ? std::string() : utf8_to_gbk(found->second);
                },
                {state, status_bar},
                pacer,
                std::move(worker_stop)};
    }

    // Blocks the test thread until the worker has issued this request at least once.
    void wait_for_request(const std::string& address) {
        std::unique_lock lock(mutex);
        requested.wait(lock, [&] { return std::ranges::count(requests, address) > 0; });
    }

    // One area body and one goods-type body, written in the two marker styles that the fill test
    // also uses.
    void answer_game(const std::string& game_id) {
        answers[areas_address(kCatalogue, game_id)] =
            "callarea([{id:'11',name:'电信一区'},{id:'12',name:'网通一区'}])";
        answers[goods_types_address(kTrading, game_id)] =
            "calltype,calltype([{\"id\":\"1\",\"name\":\"游戏币\"},{\"id\":\"2\",\"name\":\"装备\"}"
            "])";
    }

    // A selected server entry in both lists, so a test can see whether a load empties them or
    // leaves them.
    void fill_stale_servers() {
        server_names.append("old");
        server_ids.append("9");
        server_names.select(0);
        server_ids.select(0);
    }
};

// The third case lacks the comma before name, so its name is lost but its identifier is kept, and
// the two lists stay the same length; an empty body gives two empty lists.
TEST(ListPairFill, OneNameAndOneIdentifierPerEntryEvenWhenAMarkerIsMissing) {
    const struct {
        const char* body;
        EntryMarkers markers;
        std::vector<std::string> names, ids;
    } cases[] = {
        {"{id:'1',name:'一'},{id:'2',name:'二'}", kCatalogueEntryMarkers, {"一", "二"}, {"1", "2"}},
        {"{id:'1',name:'一'}", kCatalogueEntryMarkers, {"一"}, {"1"}},
        {"{id:'3' name:'三'},{id:'4',name:'四'}", kCatalogueEntryMarkers, {"", "四"}, {"3", "4"}},
        {"{\"id\":\"5\",\"name\":\"游戏币\"}", kGoodsTypeEntryMarkers, {"游戏币"}, {"5"}},
        {"", kCatalogueEntryMarkers, {}, {}},
    };
    for (const auto& c : cases) {
        // The "stale" entries show that a fill replaces a list's contents rather than appending to
        // it.
        ui::MemoryListBox names({"stale"});
        ui::MemoryListBox ids({"stale"});
        // turns.begin() yields the current turn, so every write of the fill is allowed.
        WriteTurns turns;
        EXPECT_TRUE(
            fill_list_pair(utf8_to_gbk(c.body), {names, ids}, c.markers, turns, turns.begin()));
        EXPECT_EQ(utf8_items(names), c.names) << c.body;
        EXPECT_EQ(utf8_items(ids), c.ids) << c.body;
    }
}

// A body of 4 × kMostEntriesPerList closing braces is capped at kMostEntriesPerList entries, with
// the names and ids still equal in count.
TEST(ListPairFill, ABodyOfSeparatorsKeepsTheFirstEntriesOnly) {
    ui::MemoryListBox names;
    ui::MemoryListBox ids;
    WriteTurns turns;
    const std::string flood(4 * kMostEntriesPerList, '}');
    EXPECT_TRUE(fill_list_pair(flood, {names, ids}, kCatalogueEntryMarkers, turns, turns.begin()));
    EXPECT_EQ(names.count(), static_cast<int>(kMostEntriesPerList));
    EXPECT_EQ(ids.count(), names.count());
}

// Checks the requests' order (areas, then goods types), one pacer pause in all, no area selected,
// emptied servers, and the same finish text in the state label and in status bar part 1.
TEST(ChoiceLoads, AGameFillsItsAreasAndGoodsTypesAndEmptiesTheServers) {
    ChoiceRig rig;
    rig.answer_game("32");
    rig.fill_stale_servers();
    load_areas_and_goods_types(rig.lists(), rig.turns, begin_game_load(rig.turns),
                               rig.environment());
    EXPECT_EQ(rig.requests, (std::vector<std::string>{areas_address(kCatalogue, "32"),
                                                      goods_types_address(kTrading, "32")}));
    EXPECT_EQ(rig.game_ids.selected(), 1);
    EXPECT_EQ(utf8_items(rig.area_names), (std::vector<std::string>{"电信一区", "网通一区"}));
    EXPECT_EQ(utf8_items(rig.area_ids), (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(utf8_items(rig.type_names), (std::vector<std::string>{"游戏币", "装备"}));
    EXPECT_EQ(rig.area_ids.selected(), -1);
    EXPECT_EQ(rig.server_names.count(), 0);
    EXPECT_EQ(rig.server_ids.count(), 0);
    EXPECT_EQ(rig.pacer.pauses(), 1);
    EXPECT_EQ(gbk_to_utf8(rig.state.caption()), "分区类型 列表载入完成！");
    EXPECT_EQ(gbk_to_utf8(rig.status_bar.part(1)), "分区类型 列表载入完成！");
}

// With no answers, both reads come back empty: the old area entry is replaced by an empty list and
// the finish text is still written.
TEST(ChoiceLoads, FailedServicesLeaveEmptyListsAndStillFinish) {
    ChoiceRig rig;
    rig.area_names.append("old");
    load_areas_and_goods_types(rig.lists(), rig.turns, begin_game_load(rig.turns),
                               rig.environment());
    EXPECT_EQ(rig.area_names.count(), 0);
    EXPECT_EQ(rig.type_names.count(), 0);
    EXPECT_EQ(gbk_to_utf8(rig.state.caption()), "分区类型 列表载入完成！");
}

// The older turn is taken first and a newer one begun, so the load holding the older turn writes
// nothing: stale servers remain and the state caption stays empty.
TEST(ChoiceLoads, ANewerGameChoiceDropsEveryWriteOfTheOlderLoad) {
    ChoiceRig rig;
    rig.answer_game("32");
    rig.fill_stale_servers();
    const GameLoadTurns older = begin_game_load(rig.turns);
    begin_game_load(rig.turns);
    load_areas_and_goods_types(rig.lists(), rig.turns, older, rig.environment());
    EXPECT_EQ(rig.area_names.count(), 0);
    EXPECT_EQ(rig.type_names.count(), 0);
    EXPECT_EQ(rig.server_names.count(), 1);
    EXPECT_EQ(rig.state.caption(), "");
}

// The area load begins after the game load's turn but runs first. Its servers survive when the
// older game load then finishes, while that load still writes its goods types.
TEST(ChoiceLoads, AnAreaChosenDuringAGameLoadKeepsItsServers) {
    ChoiceRig rig;
    rig.answer_game("32");
    rig.answers[servers_address(kCatalogue, "12")] = "callserver([{id:'120',name:'紫禁城'}])";
    const GameLoadTurns game = begin_game_load(rig.turns);
    rig.area_names.append("网通一区");
    rig.area_ids.append("12");
    rig.area_names.select(0);
    load_servers(rig.lists(), rig.turns, begin_area_load(rig.turns), rig.environment());
    load_areas_and_goods_types(rig.lists(), rig.turns, game, rig.environment());
    EXPECT_EQ(utf8_items(rig.server_names), std::vector<std::string>{"紫禁城"});
    EXPECT_EQ(utf8_items(rig.type_names), (std::vector<std::string>{"游戏币", "装备"}));
}

// The older load's request never comes back unless it is stopped: only the stop can end it.
TEST(ChoiceLoads, AReplacedLoadEndsWhileItsRequestIsUnanswered) {
    using Load = std::function<void(ChoiceRig&, std::stop_token worker_stop)>;
    // Each load begins its own turn inside the worker, so the turn begun by a case's replace step
    // is always the newer one.
    const Load game_load = [](ChoiceRig& rig, std::stop_token worker_stop) {
        load_areas_and_goods_types(rig.lists(), rig.turns, begin_game_load(rig.turns),
                                   rig.environment(std::move(worker_stop)));
    };
    const Load area_load = [](ChoiceRig& rig, std::stop_token worker_stop) {
        load_servers(rig.lists(), rig.turns, begin_area_load(rig.turns),
                     rig.environment(std::move(worker_stop)));
    };
    // older refers to the two lambdas above, which outlive the loop.
    const struct {
        const char* what;
        const Load& older;
        std::string unanswered;
        std::function<void(ChoiceRig&, std::jthread& older_worker)> replace;
    } cases[] = {
        {"a newer game", game_load, areas_address(kCatalogue, "32"),
         [](ChoiceRig& rig, std::jthread&) { begin_game_load(rig.turns); }},
        {"a newer area", area_load, servers_address(kCatalogue, "12"),
         [](ChoiceRig& rig, std::jthread&) { begin_area_load(rig.turns); }},
        {"a newer game after an area", area_load, servers_address(kCatalogue, "12"),
         [](ChoiceRig& rig, std::jthread&) { begin_game_load(rig.turns); }},
        {"the worker told to stop", game_load, areas_address(kCatalogue, "32"),
         [](ChoiceRig&, std::jthread& older_worker) { older_worker.request_stop(); }},
    };
    // Each case selects area 12, adds stale servers and holds one address. The worker blocks on
    // that read until replace runs, and join returns only if the replaced load's read was stopped.
    for (const auto& c : cases) {
        ChoiceRig rig;
        rig.area_names.append(utf8_to_gbk("网通一区"));
        rig.area_ids.append("12");
        rig.area_names.select(0);
        rig.fill_stale_servers();
        rig.unanswered.insert(c.unanswered);
        std::jthread older_worker(
            [&](std::stop_token worker_stop) { c.older(rig, std::move(worker_stop)); });
        rig.wait_for_request(c.unanswered);
        c.replace(rig, older_worker);
        older_worker.join();

        // Nothing of the replaced load reaches the lists, and it makes no request after the held
        // one.
        EXPECT_EQ(utf8_items(rig.area_names), std::vector<std::string>{"网通一区"}) << c.what;
        EXPECT_EQ(rig.type_names.count(), 0) << c.what;
        EXPECT_EQ(utf8_items(rig.server_names), std::vector<std::string>{"old"}) << c.what;
        EXPECT_EQ(rig.requests, std::vector<std::string>{c.unanswered}) << c.what;
    }
}

// The area load selects the matching area id, writes both server lists, and reports its finish in
// status bar part 1 while leaving the state label's "earlier" text alone.
TEST(ChoiceLoads, AnAreaLoadsItsServersAndSaysSoOnlyInTheStatusBar) {
    ChoiceRig rig;
    rig.area_names.append("电信一区");
    rig.area_names.append("网通一区");
    rig.area_ids.append("11");
    rig.area_ids.append("12");
    rig.area_names.select(1);
    rig.state.set_caption("earlier");
    rig.answers[servers_address(kCatalogue, "12")] =
        "callserver([{id:'120',name:'紫禁城'},{id:'121',name:'长安'}])";
    load_servers(rig.lists(), rig.turns, begin_area_load(rig.turns), rig.environment());
    EXPECT_EQ(rig.area_ids.selected(), 1);
    EXPECT_EQ(rig.game_ids.selected(), 1);
    EXPECT_EQ(utf8_items(rig.server_names), (std::vector<std::string>{"紫禁城", "长安"}));
    EXPECT_EQ(utf8_items(rig.server_ids), (std::vector<std::string>{"120", "121"}));
    EXPECT_EQ(gbk_to_utf8(rig.status_bar.part(1)), "服务器列表载入完成！");
    EXPECT_EQ(rig.state.caption(), "earlier");
}

}  // namespace
}  // namespace quvolo
