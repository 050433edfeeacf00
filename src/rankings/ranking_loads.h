#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "rankings/rank_chart_address.h"
#include "rankings/ranking_controls.h"
#include "selection/write_turns.h"
#include "ui/desktop.h"
#include "ui/web_source.h"

namespace quvolo {

// Lets only the newest ranking load write to the tab. A load takes a turn on the window's
// thread, where its click or choice arrives; a newer load stops it, its request in flight too,
// and drops whatever it would still write, so two quick choices never mix two weeks' rows nor
// break the pairing of the past-week lists.
class RankingTurns {
  public:
    struct Held {
        std::uint64_t turn = 0;
        std::stop_source stop;
    };

    Held begin();
    template <class Write>
    bool write(const Held& held, Write&& write) {
        return turns_.write(held.turn, std::forward<Write>(write));
    }
    bool is_newest(const Held& held) const { return turns_.is_newest(held.turn); }

  private:
    WriteTurns turns_;
    std::stop_source newest_;
};

struct RankingLoadEnvironment {
    std::string ranking_host;
    ui::WebSource& web;
    ui::Desktop& desktop;
    RankChartAddress& chart_address;
    // The worker's own stop: the window closing.
    std::stop_token worker_stop;
};

// A past week as the lists showed it when it was chosen.
struct PastWeekLoad {
    RankingTurns::Held held;
    std::string label;
    std::string address;
};

std::string current_rankings_address(std::string_view ranking_host);

// Weeks of 2013 cannot be read, save the one page the portal still keeps.
bool is_refused_week(std::string_view address, std::string_view ranking_host);

// The click on 超级按钮2, on the window's thread: empties the past weeks and the label of the
// week chosen last, and takes the new load's turn.
RankingTurns::Held begin_current_rankings(const RankingControls& controls, RankingTurns& turns);
// Then on a worker: the current week's page into the tab.
void load_current_rankings(const RankingControls& controls, RankingTurns& turns,
                           const RankingTurns::Held& held,
                           const RankingLoadEnvironment& environment);

// A choice in 列表框_历史排行_显, on the window's thread: the hidden list follows the choice,
// 标签_历史排行 shows the chosen label, and the new load's turn is taken.
PastWeekLoad begin_past_rankings(const RankingControls& controls, RankingTurns& turns);
// Then on a worker: the chosen week's page into the tab, its own past weeks replacing the list;
// a refused week is answered with a message box and reads nothing.
void load_past_rankings(const RankingControls& controls, RankingTurns& turns,
                        const PastWeekLoad& load, const RankingLoadEnvironment& environment);

}  // namespace quvolo
