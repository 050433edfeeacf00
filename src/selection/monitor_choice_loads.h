#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "selection/deal_choice_lists.h"
#include "selection/page_reader.h"
#include "selection/write_turns.h"
#include "ui/activity.h"
#include "ui/desktop.h"

namespace quvolo {

// The monitor tab's chain. Below the game, every step is a link of a search page: the shown
// list holds its title, the hidden list its address, and choosing it reads that page.
struct MonitorChoiceLists {
    ListPair games;      // 游戏列表_游戏名_显1, 游戏列表_游戏名_编号1
    ListPair types;      // 商品类型_类型_显1, 商品类型_类型_隐1
    ListPair operators;  // 运营商_显, 运营商_隐
    ListPair areas;      // 游戏分区_大区_显1, 游戏分区_大区_隐1
    ListPair servers;    // 游戏伺服_服务器_显1, 游戏伺服_服务器_隐1
};

// The lists below the game, top down. A choice refills its next level and everything below.
enum class MonitorLevel { types, operators, areas, servers };
inline constexpr std::size_t kMonitorLevels = 4;

// What the monitor chain's loads share: each list's turns, the stop of the newest load begun
// for each level, and what the goods-type page told (`uses_operator_page`, `goods_type_page`).
class MonitorChainState {
  public:
    WriteTurns& turns(MonitorLevel level) { return turns_[index(level)]; }
    std::stop_source& newest_load(MonitorLevel level) { return loads_[index(level)]; }

    bool uses_operator_page() const;
    std::string goods_type_page() const;
    void set_goods_type_page(std::string page, bool uses_operator_page);
    void forget_operator_page();

    static std::size_t index(MonitorLevel level) { return static_cast<std::size_t>(level); }

  private:
    std::array<WriteTurns, kMonitorLevels> turns_;
    std::array<std::stop_source, kMonitorLevels> loads_;
    mutable std::mutex mutex_;
    bool uses_operator_page_ = false;
    std::string goods_type_page_;
};

// A load begun by a choice: it refills `first` and may empty what lies below; it holds a turn
// on each of those lists and a stop of its own.
struct MonitorLoad {
    MonitorLevel first = MonitorLevel::types;
    std::array<std::uint64_t, kMonitorLevels> turns{};
    std::stop_source stop;

    std::uint64_t turn(MonitorLevel level) const { return turns[MonitorChainState::index(level)]; }
};

// Taken on the window's thread when the choice is made, so the newest choice wins: stops every
// load begun for `first` or a lower level, their requests in flight included, takes the turns
// of those lists and empties them. A goods-type choice also forgets the operator page.
MonitorLoad begin_monitor_load(const MonitorChoiceLists& lists, MonitorChainState& state,
                               MonitorLevel first);

struct MonitorLoadEnvironment {
    std::string search_host;
    PageReader read_page;
    ui::ActivityDisplay activity;
    ui::Desktop& desktop;
    std::stop_token stop;
};

std::string game_search_address(std::string_view search_host, std::string_view game_id);

// A game was chosen: its goods types from its search page, or the box saying it has none.
void load_monitor_goods_types(const MonitorChoiceLists& lists, MonitorChainState& state,
                              const MonitorLoad& load, const MonitorLoadEnvironment& environment);

// A goods type was chosen: reads its page once, then fills the operators when it offers an
// operator choice, else the areas from that same page.
void probe_goods_type_page(const MonitorChoiceLists& lists, MonitorChainState& state,
                           const MonitorLoad& load, const MonitorLoadEnvironment& environment);

// An operator was chosen: the areas from the operator's page.
void load_monitor_areas(const MonitorChoiceLists& lists, MonitorChainState& state,
                        const MonitorLoad& load, const MonitorLoadEnvironment& environment);

// An area was chosen: the servers from the area's page; each server's address is its first
// open-offer page.
void load_monitor_servers(const MonitorChoiceLists& lists, MonitorChainState& state,
                          const MonitorLoad& load, const MonitorLoadEnvironment& environment);

}  // namespace quvolo
