/*
 * Tests the monitor tab's choice chain over scripted search pages. cut_page_links splits a block
 * of link entries into names and addresses. The loads then fill goods types, operators, areas and
 * servers, each begun by begin_monitor_load at a MonitorLevel and run with a
 * MonitorLoadEnvironment. search_site holds one game with two goods types: the first type's page
 * lists areas directly, the second lists operators whose page lists areas. ChainRig records each
 * requested address, answers from pages in GBK, and holds addresses in held until their read is
 * stopped. Its choose helper selects both lists and runs a load to its end on the calling thread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "selection/link_list.h"
#include "selection/monitor_choice_loads.h"
#include "text/codepage.h"
#include "ui/memory_captions.h"
#include "ui/memory_list_box.h"
#include "ui/scripted_desktop.h"

namespace quvolo {
namespace {

// Base address handed to the environment; the pages below are keyed under it.
constexpr const char* kSearch = "http://s.test";

// Takes the ui::ListBox base so that it can read any of the rig's lists, including through a base
// pointer.
std::vector<std::string> utf8_items(const ui::ListBox& list) {
    std::vector<std::string> items;
    for (const auto& item : list.items()) {
        items.push_back(gbk_to_utf8(item));
    }
    return items;
}

// Builds one entry: the name appears in the title attribute, followed by title_end ("'>" or "'
// >"), and again as the anchor text. The entry ends with "</a></dt>\r\n", the separator the cutter
// splits on.
std::string link(const std::string& address, const std::string& name, const char* title_end) {
    return "<dt><a href='" + address + "' title='" + name + title_end + name + "</a></dt>\r\n";
}

// Search pages of one game: 游戏币 without an operator choice, 点卡 with one.
std::map<std::string, std::string> search_site() {
    // Text follows the last link, so that link is not the final piece, which cut_page_links never
    // keeps.
    const std::string areas = "<dd>游戏区选择：</dd>\r\n" +
                              link("http://s.test/g/t1-a1.shtml", "电信一区", "' >") +
                              link("http://s.test/g/t1-a2.shtml", "网通一区", "' >") +
                              "</dl>\r\n<div class=\"nofound\"></div>";
    // Keys are the addresses the chain requests; the first is the game's search page for the game
    // id g, and the rest are the links found on earlier pages.
    return {
        {"http://s.test/search/g.shtml", "<div class=\"sing_filbox\"><dl>" +
                                             link("http://s.test/g/t1.shtml", "游戏币", "'>") +
                                             link("http://s.test/g/t2.shtml", "点卡", "'>") +
                                             "</dl></div>\r\n<div class=\"sing_filbox\">"},
        {"http://s.test/g/t1.shtml", areas},
        {"http://s.test/g/t2.shtml", "<dd>运营商选择：</dd>" +
                                         link("http://s.test/g/t2-o1.shtml", "一号运营", "' >") +
                                         link("http://s.test/g/t2-o2.shtml", "二号运营", "' >") +
                                         "</dl><div class=\"tab_v1_1 v2\"></div>"},
        {"http://s.test/g/t2-o1.shtml", "<dd>游戏区选择：</dd>" +
                                            link("http://s.test/g/t2-a9.shtml", "双线一区", "' >") +
                                            "<div class=\"nofound\"></div>"},
        {"http://s.test/g/t1-a2.shtml",
         "<dd>按服务器选择：</dd>" +
             link("http://s.test/g/t1-a2-s1-0-0-0-0.shtml", "紫禁城", "'>") +
             link("http://s.test/g/t1-a2-s2-0-0-0-0.shtml", "O'Neil", "'>") +
             "<div class=\"nofound\"></div>"},
    };
}

// The monitor tab's chain over scripted search pages; a held address answers only when its
// request is stopped.
struct ChainRig {
    // One game, its name in GBK and its id "g"; every lower list starts empty.
    ui::MemoryListBox game_names{{utf8_to_gbk("游戏")}}, game_ids{{"g"}}, type_names, type_ids,
        operator_names, operator_ids, area_names, area_ids, server_names, server_ids;
    ui::MemoryLabel activity_label;
    ui::MemoryStatusBar status_bar;
    ui::ScriptedDesktop desktop;
    MonitorChainState state;
    std::map<std::string, std::string> pages = search_site();
    std::set<std::string> held;
    std::vector<std::string> requests;
    std::mutex mutex;
    std::condition_variable_any requested;

    MonitorChoiceLists lists() {
        return {{game_names, game_ids},
                {type_names, type_ids},
                {operator_names, operator_ids},
                {area_names, area_ids},
                {server_names, server_ids}};
    }

    MonitorLoadEnvironment environment(std::stop_token worker = {}) {
        return {kSearch,
                [this](const std::string& address, std::stop_token stop) {
                    std::unique_lock lock(mutex);
                    requests.push_back(address);
                    requested.notify_all();
                    if (held.contains(address)) {
                        requested.wait(lock, stop, [] { return false; });
                        return std::string();
                    }
                    const auto found = pages.find(address);
                    return found == pages.end() ? std::string() : utf8_to_gbk(found->second);
                },
                {activity_label, status_bar},
                desktop,
                std::move(worker)};
    }

    // Counts under the lock because a worker thread may be appending at the same time.
    int requests_of(const std::string& address) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::ranges::count(requests, address));
    }
    // Waits for a count rather than for any request, since the held page may have been read before
    // the load under test.
    void wait_for_requests(const std::string& address, int count) {
        std::unique_lock lock(mutex);
        requested.wait(lock, [&] { return std::ranges::count(requests, address) >= count; });
    }

    using Load = void (*)(const MonitorChoiceLists&, MonitorChainState&, const MonitorLoad&,
                          const MonitorLoadEnvironment&);
    // Chooses item `index` of `shown` as a click does and runs the load to its end.
    void choose(ui::ListBox& shown, ui::ListBox& hidden, int index, MonitorLevel first, Load load) {
        // Selects the same index in the shown and hidden lists, keeping names and identifiers
        // aligned as a click does.
        shown.select(index);
        hidden.select(index);
        // begin_monitor_load starts a load at level `first`, and the load then runs to its end
        // before choose returns.
        load(lists(), state, begin_monitor_load(lists(), state, first), environment());
    }
    void choose_game() {
        choose(game_names, game_ids, 0, MonitorLevel::types, load_monitor_goods_types);
    }
    void choose_type(int index) {
        choose(type_names, type_ids, index, MonitorLevel::operators, probe_goods_type_page);
    }
    std::string activity() const { return gbk_to_utf8(activity_label.caption()); }
};

// Entries are the pieces before each "</dt>" except the last piece. A missing href gives an empty
// address, and a missing title gives an empty name. With name_end "'", the name stops at the first
// apostrophe ("O"). A flood of separators is capped at kMostPageLinks.
TEST(PageLinks, EveryPieceBeforeTheLastEndOfEntryIsOne) {
    const struct {
        const char* block;
        const char* name_end;
        std::vector<std::string> names, addresses;
    } cases[] = {
        {"<dt><a href='http://x/1' title='一'>一</a></dt><dt><a href='http://x/2' title='二'>二"
         "</a></dt><dt><a href='http://x/3' title='三'>三</a></dt></dl>",
         "'>",
         {"一", "二", "三"},
         {"http://x/1", "http://x/2", "http://x/3"}},
        // Ending with the separator loses the last link, since the last piece is never one.
        {"<dt><a href='http://x/1' title='一'>一</a></dt><dt><a href='http://x/2' title='二'>二"
         "</a></dt>",
         "'>",
         {"一"},
         {"http://x/1"}},
        {"<dt><a title='缺地址'>x</a></dt><dt><a href='http://x/2'>y</a></dt>tail",
         "'>",
         {"缺地址", ""},
         {"", ""}},
        {"<dt><a href='http://x/1' title='O'Neil'>O'Neil</a></dt>tail", "'", {"O"}, {"http://x/1"}},
        {"", "'>", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names, addresses;
        for (const PageLink& l : cut_page_links(utf8_to_gbk(c.block), c.name_end)) {
            names.push_back(gbk_to_utf8(l.name));
            addresses.push_back(l.address);
        }
        EXPECT_EQ(names, c.names) << c.block;
        EXPECT_EQ(addresses, c.addresses) << c.block;
    }
    std::string flood;
    for (std::size_t i = 0; i < kMostPageLinks + 50; ++i) {
        flood += "</dt>";
    }
    EXPECT_EQ(cut_page_links(flood, "'>").size(), kMostPageLinks);
}

// The first type's page has no operator mark, so its areas come from that same page, which is read
// only once.
TEST(MonitorChain, AGoodsTypeWithoutOperatorsGivesItsAreasFromTheSamePage) {
    ChainRig rig;
    rig.choose_game();
    EXPECT_EQ(utf8_items(rig.type_names), (std::vector<std::string>{"游戏币", "点卡"}));
    EXPECT_EQ(rig.type_ids.item(1), "http://s.test/g/t2.shtml");
    EXPECT_EQ(rig.activity(), "商品类型 列表载入完成！");

    rig.choose_type(0);
    EXPECT_FALSE(rig.state.uses_operator_page());
    EXPECT_EQ(rig.operator_names.count(), 0);
    EXPECT_EQ(utf8_items(rig.area_names), (std::vector<std::string>{"电信一区", "网通一区"}));
    EXPECT_EQ(rig.area_ids.item(1), "http://s.test/g/t1-a2.shtml");
    EXPECT_EQ(std::ranges::count(rig.requests, "http://s.test/g/t1.shtml"), 1);
    EXPECT_EQ(rig.activity(), "游戏分区 列表载入完成！");

    // Choosing the second area reads that area's page at the servers level.
    rig.choose(rig.area_names, rig.area_ids, 1, MonitorLevel::servers, load_monitor_servers);
    // A server's name ends at the first apostrophe of its title.
    EXPECT_EQ(utf8_items(rig.server_names), (std::vector<std::string>{"紫禁城", "O"}));
    EXPECT_EQ(rig.server_ids.item(0), "http://s.test/g/t1-a2-s1-0-0-0-0.shtml");
    EXPECT_EQ(rig.activity(), "服务器 列表载入完成！");
}

// The second type's page has the operator mark, so operators are filled and the areas stay empty
// until an operator is chosen and its page is read.
TEST(MonitorChain, AGoodsTypeWithOperatorsWaitsForTheOperatorBeforeItsAreas) {
    ChainRig rig;
    rig.choose_game();
    rig.choose_type(1);
    EXPECT_TRUE(rig.state.uses_operator_page());
    EXPECT_EQ(utf8_items(rig.operator_names), (std::vector<std::string>{"一号运营", "二号运营"}));
    EXPECT_EQ(rig.area_names.count(), 0);
    EXPECT_EQ(rig.activity(), "运营商 列表载入完成！");

    rig.choose(rig.operator_names, rig.operator_ids, 0, MonitorLevel::areas, load_monitor_areas);
    EXPECT_EQ(utf8_items(rig.area_names), std::vector<std::string>{"双线一区"});
    EXPECT_EQ(rig.requests.back(), "http://s.test/g/t2-o1.shtml");

    // A new game empties every list below it, the operators included.
    rig.pages.erase("http://s.test/search/g.shtml");
    rig.choose_game();
    for (const ui::ListBox* list : {&rig.type_names, &rig.operator_names, &rig.operator_ids,
                                    &rig.area_names, &rig.server_names}) {
        EXPECT_EQ(list->count(), 0);
    }
}

// The operator mark added at the end of a page that otherwise lists areas still makes it an
// operator page, and the areas stay unfilled.
TEST(MonitorChain, TheOperatorMarkAnywhereOnThePageMakesItAnOperatorPage) {
    ChainRig rig;
    rig.pages["http://s.test/g/t1.shtml"] += "<p>运营商选择</p>";
    rig.choose_game();
    rig.choose_type(0);
    EXPECT_TRUE(rig.state.uses_operator_page());
    EXPECT_EQ(rig.area_names.count(), 0);
    EXPECT_EQ(rig.activity(), "运营商 列表载入完成！");
}

// With no pages, one message box appears with its text and title, and both the activity label and
// status bar part 1 keep the loading text.
TEST(MonitorChain, AGameWithoutGoodsTypesSaysSoAndKeepsTheLoadingText) {
    ChainRig rig;
    rig.pages.clear();
    rig.choose_game();
    ASSERT_EQ(rig.desktop.boxes().size(), 1u);
    EXPECT_EQ(gbk_to_utf8(rig.desktop.boxes()[0].text), "很抱歉！当前游戏分类下没找到相关商品。");
    EXPECT_EQ(gbk_to_utf8(rig.desktop.boxes()[0].title), "信息：");
    EXPECT_EQ(rig.activity(), "商品类型 列表载入中...");
    EXPECT_EQ(gbk_to_utf8(rig.status_bar.part(1)), "商品类型 列表载入中...");
}

// The replaced load's request is answered only when stopped: the newer choice must stop it,
// and nothing it would have written may reach the lists.
TEST(MonitorChain, ANewerChoiceStopsTheLoadOfItsLevelOrBelow) {
    // Each case names the page the older load blocks on, the level the older load begins at, and
    // the level of the newer choice.
    const struct {
        const char* what;
        const char* held;
        MonitorLevel older, newer;
        ChainRig::Load older_load;
    } cases[] = {
        {"a newer goods type", "http://s.test/g/t1.shtml", MonitorLevel::operators,
         MonitorLevel::operators, probe_goods_type_page},
        {"a newer game after a goods type", "http://s.test/g/t1.shtml", MonitorLevel::operators,
         MonitorLevel::types, probe_goods_type_page},
        {"a newer goods type after an area", "http://s.test/g/t1-a2.shtml", MonitorLevel::servers,
         MonitorLevel::operators, load_monitor_servers},
    };
    // Brings the chain to a listed area and selects the second area, so that a server load has an
    // area to read.
    for (const auto& c : cases) {
        ChainRig rig;
        rig.choose_game();
        rig.choose_type(0);
        rig.area_names.select(1);
        rig.area_ids.select(1);
        rig.held.insert(c.held);
        // The page may have been read before: the older load's own request is the next one.
        const int earlier_requests = rig.requests_of(c.held);
        // The older load is begun on this thread before the worker starts, so the begin call below
        // is always the newer one.
        const MonitorLoad older = begin_monitor_load(rig.lists(), rig.state, c.older);
        std::jthread worker(
            [&] { c.older_load(rig.lists(), rig.state, older, rig.environment()); });
        // The worker is now blocked on its held read.
        rig.wait_for_requests(c.held, earlier_requests + 1);
        // A sentinel written after the older load's progress text; it must survive both the newer
        // begin and the stopped load.
        rig.status_bar.set_part(1, "newer");
        // Beginning the newer load must stop the older read, or the join below never returns.
        begin_monitor_load(rig.lists(), rig.state, c.newer);
        worker.join();

        // Servers and operators end empty and the area lists stay paired; the areas are also
        // required to be empty unless the newer choice is at the types level.
        EXPECT_EQ(rig.server_names.count(), 0) << c.what;
        EXPECT_EQ(rig.area_names.count(), rig.area_ids.count()) << c.what;
        EXPECT_EQ(rig.operator_names.count(), 0) << c.what;
        if (c.newer != MonitorLevel::types) {
            EXPECT_EQ(rig.area_names.count(), 0) << c.what;
        }
        EXPECT_EQ(rig.status_bar.part(1), "newer") << c.what;
    }
}

}  // namespace
}  // namespace quvolo
