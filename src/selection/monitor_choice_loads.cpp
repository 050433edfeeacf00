/*
 * Loads the chain of monitor lists: goods types from a game's search page, then operators or areas
 * from the chosen type's page, areas from an operator's page, and servers from an area's page.
 * begin_monitor_load stops and empties every level from the chosen one down and takes a turn at
 * each. Each loader then uses a ChainLoad to check that its first level's turn is still its own.
 * MonitorChainState keeps, under its mutex, the last goods type page and whether its areas lie on
 * operator pages; the probe sets these and area loads read them.
 */
#include "selection/monitor_choice_loads.h"

#include "selection/link_list.h"
#include "selection/load_end.h"
#include "text/gbk_literal.h"
#include "text/gbk_search.h"
#include "text/text_between.h"

namespace quvolo {
namespace {

// How one list is cut from its page and what the status shows meanwhile (UTF-8).
struct LinkListReader {
    // The block marks and the name end are written in UTF-8 and converted to GBK each time they
    // are used, because the pages are matched in GBK.
    const char* block_left;
    const char* block_right;
    const char* name_end;
    const char* loading;
    const char* done;
};

constexpr LinkListReader kGoodsTypes{"sing_filbox", "sing_filbox", "'>", "商品类型 列表载入中...",
                                     "商品类型 列表载入完成！"};
constexpr LinkListReader kOperators{"运营商选择：", "tab_v1_1 v2", "' >", "运营商 列表载入中...",
                                    "运营商 列表载入完成！"};
constexpr LinkListReader kAreas{"游戏区选择：", "nofound", "' >", "游戏分区 列表载入中...",
                                "游戏分区 列表载入完成！"};
// A server's name ends at the first apostrophe after its title.
constexpr LinkListReader kServers{"按服务器选择：", "nofound", "'", "服务器 列表载入中...",
                                  "服务器 列表载入完成！"};

std::string cut_block(std::string_view page, const LinkListReader& reader) {
    return text_between(page, utf8_to_gbk(reader.block_left), utf8_to_gbk(reader.block_right));
}

std::string chosen_address(const ListPair& pair) {
    return pair.hidden.item(pair.hidden.selected());
}

// One load's view of the chain: whether it still has its say, and its writes.
class ChainLoad {
  public:
    // The LoadEnd watches only the turn of the load's first level. Lower levels are guarded by
    // their own turns at each write.
    ChainLoad(const MonitorChoiceLists& lists, MonitorChainState& state, const MonitorLoad& load,
              const MonitorLoadEnvironment& environment)
        : lists(lists),
          state(state),
          load(load),
          environment(environment),
          end_(load.stop, environment.stop, state.turns(load.first), load.turn(load.first)) {}

    bool superseded() const { return end_.superseded(); }
    std::string read(const std::string& address) const {
        return environment.read_page(address, end_.stop());
    }
    // Status text is dropped once the load is superseded, so a stale load never covers the newer
    // load's loading text.
    void show(const char* text_utf8) const {
        if (!superseded()) {
            environment.activity.show(utf8_to_gbk(text_utf8));
        }
    }
    // The pair is cleared under this load's turn at that level, so a list that a newer load has
    // begun filling stays as it is.
    void empty(MonitorLevel level, const ListPair& pair) const {
        state.turns(level).write(load.turn(level), [&] {
            pair.shown.clear();
            pair.hidden.clear();
        });
    }
    // Cuts the reader's block from page into pair; the done text when it was written whole.
    void fill(std::string_view page, const LinkListReader& reader, MonitorLevel level,
              const ListPair& pair) const {
        // The done text is shown only when every link was written and the turn is still the
        // newest.
        if (read_link_list(cut_block(page, reader), utf8_to_gbk(reader.name_end), pair,
                           state.turns(level), load.turn(level))) {
            show(reader.done);
        }
    }

    const MonitorChoiceLists& lists;
    MonitorChainState& state;
    const MonitorLoad& load;
    const MonitorLoadEnvironment& environment;

  private:
    LoadEnd end_;
};

void fill_operators(const ChainLoad& chain, const std::string& goods_type_page) {
    chain.show(kOperators.loading);
    // The areas are emptied under this load's areas turn before the operators are filled, so an
    // area load begun after this one keeps its list.
    chain.empty(MonitorLevel::areas, chain.lists.areas);
    chain.fill(goods_type_page, kOperators, MonitorLevel::operators, chain.lists.operators);
}

void fill_areas(const ChainLoad& chain, const std::string& page) {
    // read_link_list only appends, so the areas must be emptied first or a second fill would add
    // to the first.
    chain.empty(MonitorLevel::areas, chain.lists.areas);
    chain.fill(page, kAreas, MonitorLevel::areas, chain.lists.areas);
}

}  // namespace

bool MonitorChainState::uses_operator_page() const {
    // Each accessor locks mutex_, so a page stored by one load and read by another is never seen
    // half written.
    std::lock_guard lock(mutex_);
    return uses_operator_page_;
}

std::string MonitorChainState::goods_type_page() const {
    std::lock_guard lock(mutex_);
    // This returns a copy taken under the lock, so the caller holds the whole page after the lock
    // is released.
    return goods_type_page_;
}

void MonitorChainState::set_goods_type_page(std::string page, bool uses_operator_page) {
    // The page and its flag are set under one lock, so a reader never pairs one probe's page with
    // another probe's flag.
    std::lock_guard lock(mutex_);
    goods_type_page_ = std::move(page);
    uses_operator_page_ = uses_operator_page;
}

void MonitorChainState::forget_operator_page() {
    std::lock_guard lock(mutex_);
    // The stored page stays, but area loads take their areas from it, not from an operator's page,
    // until a probe sets the flag again.
    uses_operator_page_ = false;
}

MonitorLoad begin_monitor_load(const MonitorChoiceLists& lists, MonitorChainState& state,
                               MonitorLevel first) {
    // Indexed in MonitorLevel order, so index(first) picks the chosen level and the loop runs down
    // the chain from it.
    const ListPair* pairs[kMonitorLevels] = {&lists.types, &lists.operators, &lists.areas,
                                             &lists.servers};
    MonitorLoad load;
    load.first = first;
    for (std::size_t level = MonitorChainState::index(first); level < kMonitorLevels; ++level) {
        const auto at = static_cast<MonitorLevel>(level);
        // A load that began at a higher level loses its lower turns here and finds its writes
        // refused.
        state.newest_load(at).request_stop();
        load.turns[level] = state.turns(at).begin();
        state.turns(at).write(load.turns[level], [&] {
            pairs[level]->shown.clear();
            pairs[level]->hidden.clear();
        });
    }
    // Only the first level records this load's stop. A later choice at that level stops it
    // directly, and a choice higher up stops it through the loop above.
    state.newest_load(first) = load.stop;
    if (first == MonitorLevel::operators) {
        // Without this, an area load begun before the new probe stores its page could still read
        // an operator address chosen under the old goods type.
        state.forget_operator_page();
    }
    return load;
}

std::string game_search_address(std::string_view search_host, std::string_view game_id) {
    return std::string(search_host) + "/search/" + std::string(game_id) + ".shtml";
}

void load_monitor_goods_types(const MonitorChoiceLists& lists, MonitorChainState& state,
                              const MonitorLoad& load, const MonitorLoadEnvironment& environment) {
    const ChainLoad chain(lists, state, load, environment);
    if (chain.superseded()) {
        return;
    }
    lists.games.follow_choice();
    // The game's hidden item is its identifier, which names the search page.
    const std::string game_id = chosen_address(lists.games);
    chain.show(kGoodsTypes.loading);
    const std::string page = chain.read(game_search_address(environment.search_host, game_id));
    if (chain.superseded()) {
        return;
    }
    // Without a goods types block, only the message box is shown and nothing is written to the
    // types list.
    if (cut_block(page, kGoodsTypes).empty()) {
        environment.desktop.message_box({GBK("很抱歉！当前游戏分类下没找到相关商品。"), "",
                                         ui::MessageButtons::ok, ui::MessageIcon::none});
        return;
    }
    chain.fill(page, kGoodsTypes, MonitorLevel::types, lists.types);
}

void probe_goods_type_page(const MonitorChoiceLists& lists, MonitorChainState& state,
                           const MonitorLoad& load, const MonitorLoadEnvironment& environment) {
    const ChainLoad chain(lists, state, load, environment);
    if (chain.superseded()) {
        return;
    }
    environment.activity.status_bar.set_part(1, GBK("读取列表中，请稍后..."));
    std::string page = chain.read(chosen_address(lists.types));
    // Anywhere on the page, even outside the operator block.
    const bool offers_operators = contains_text(page, GBK("运营商选择"));
    // The page and its flag are stored under the operators turn, so a probe whose turn a newer
    // load has taken cannot replace that load's page.
    const bool kept =
        state.turns(MonitorLevel::operators).write(load.turn(MonitorLevel::operators), [&] {
            state.set_goods_type_page(page, offers_operators);
        });
    if (!kept || chain.superseded()) {
        return;
    }
    // With operators, only the operator list is filled and the areas are emptied; without
    // operators, the areas are cut from this same page.
    if (offers_operators) {
        fill_operators(chain, page);
    } else {
        chain.show(kAreas.loading);
        fill_areas(chain, page);
    }
}

void load_monitor_areas(const MonitorChoiceLists& lists, MonitorChainState& state,
                        const MonitorLoad& load, const MonitorLoadEnvironment& environment) {
    const ChainLoad chain(lists, state, load, environment);
    if (chain.superseded()) {
        return;
    }
    chain.show(kAreas.loading);
    // With operators, the areas come from the chosen operator's page; otherwise the stored goods
    // type page is cut again without a request.
    const std::string page = state.uses_operator_page()
                                 ? chain.read(chosen_address(lists.operators))
                                 : state.goods_type_page();
    if (!chain.superseded()) {
        fill_areas(chain, page);
    }
}

void load_monitor_servers(const MonitorChoiceLists& lists, MonitorChainState& state,
                          const MonitorLoad& load, const MonitorLoadEnvironment& environment) {
    const ChainLoad chain(lists, state, load, environment);
    if (chain.superseded()) {
        return;
    }
    chain.show(kServers.loading);
    // The hidden item of each area is the address of that area's server page.
    const std::string page = chain.read(chosen_address(lists.areas));
    if (!chain.superseded()) {
        chain.fill(page, kServers, MonitorLevel::servers, lists.servers);
    }
}

}  // namespace quvolo
