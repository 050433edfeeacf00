#pragma once

#include <string>

#include "export/export_menu.h"
#include "history/history.h"
#include "selection/write_turns.h"
#include "ui/clock.h"
#include "ui/desktop.h"
#include "ui/task_runner.h"
#include "windows/price_history_controls.h"
#include "windows/price_history_target.h"

namespace quvolo {

// What the price-history window's handlers are handed: the history (nullptr while it is
// off), the window's own task runner, so that closing the window stops its reads, and the
// sheet name every export uses.
struct PriceHistoryServices {
    history::HistoryQueries* history;
    ui::TaskRunner& tasks;
    const ui::Clock& clock;
    ui::Desktop& desktop;
    std::string sheet_name;  // GBK
};

// The events of the price-history window, on the window's thread. The history is read on a
// worker; a newer choice of days or a newer target supersedes a read still under way, which
// then writes nothing.
class PriceHistoryHandlers {
  public:
    PriceHistoryHandlers(PriceHistoryControls& controls, const PriceHistoryTarget& target,
                         PriceHistoryServices services);

    // Chooses 近30日 and reads the target's history.
    void window_created();
    // 组合框_天数.
    void days_chosen();
    // A menu item asked for another target while the window is open.
    void target_changed();
    void export_clicked();

    // "价格走势 - " and the target, GBK.
    std::string window_title() const;
    // What the export button writes: the whole table under the suggested name.
    ListExport list_export(const DateTime& now) const;

  private:
    void read();

    PriceHistoryControls& controls_;
    const PriceHistoryTarget& target_;
    PriceHistoryServices services_;
    WriteTurns reads_;
};

}  // namespace quvolo
