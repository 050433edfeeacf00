#pragma once

#include <string>
#include <vector>

#include "app/main_window_controls.h"
#include "app/monitor_tab_handlers.h"
#include "fixed_history.h"
#include "offer_fixtures.h"
#include "test_services.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"

namespace quvolo::testing {

inline constexpr const char* kServerAddress = "http://s.test/search/g/t1-a1-s1-0-0-0-0.shtml";

// The monitor tab's handlers over scripted pages, workers on threads and a scripted desktop,
// with a game, goods type, area and server already chosen.
struct MonitorRig {
    // `history` keeps the offer lists read, when given.
    explicit MonitorRig(history::HistoryRecorder* history = nullptr);
    ~MonitorRig() { tasks.wait_all(); }

    // A click or a timer event, then every worker it started run to its end.
    void click_monitor();
    void click_query();
    void tick();

    std::string caption(const ui::Caption& label) const;
    std::vector<std::string> box_texts() const;
    // The cells with a background of their own, as {row, column}.
    std::vector<std::pair<int, int>> highlighted() const;

    MainWindowControls controls;
    MonitorTabControls& tab = controls.monitor;
    ScriptedWeb web;
    ui::ScaledPacer pacer{0};
    ui::SystemClock clock;
    ui::ScriptedDesktop desktop;
    ui::CountingAlarmSound sound;
    ThreadTasks tasks;
    // Read only when 编辑框_低于中位数 is filled in.
    FixedHistory history_reads;
    MonitorTabHandlers handlers;
};

}  // namespace quvolo::testing
