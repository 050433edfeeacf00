#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>

#include "history/history.h"
#include "history/history_recorder.h"

#include "monitor/monitor_runs.h"
#include "monitor/offer_controls.h"
#include "monitor/offer_list_guard.h"
#include "selection/page_reader.h"
#include "selection/write_turns.h"
#include "text/date_time.h"
#include "ui/alarm_sound.h"
#include "ui/desktop.h"
#include "ui/pacer.h"
#include "ui/task_runner.h"

namespace quvolo {

// What the monitor tab keeps between events: the writers of the offer list, the monitor's
// runs, and the turns of the ticks' pair lists (the newest tick's pairs stay in them).
struct MonitorState {
    OfferListGuard offers;
    MonitorRuns runs;
    WriteTurns tick_pairs;
};

struct MonitorServices {
    PageReader read_page;
    ui::Pacer& pacer;
    ui::Desktop& desktop;
    ui::TaskRunner& tasks;
    ui::AlarmSound& sound;
    // Keeps the offers each check and tick reads in the price history; none keeps nothing.
    history::HistoryRecorder* history = nullptr;
    std::function<DateTime()> now = local_now;
    // Gives the limit relative to the price history its median; none: no median.
    history::HistoryQueries* history_reads = nullptr;
};

// The click on 超级按钮_监控, on the window's thread. Its caption names what it does. Starting
// needs the four choices, stops a running open-offer query and runs the first check on a
// worker; back on the window's thread the timer starts, or after an alarm the monitor shows
// itself stopped. Stopping works whatever is chosen now, at once.
//
// The full check rebuilds the offer list and its figures from the first page, then raises the
// alarm for the upper offer that passes the limits (the relative one read from the history on
// the worker, at each check): the label, after 500 ms the marked cell, a
// desktop notification and the box "注意" (with the sound in "音乐报警"), then the stopped
// state.
void toggle_monitor(const MonitorControls& controls, MonitorState& state,
                    const MonitorServices& services);

// The event of 监控刷新时间: a tick of the running monitor on a worker of its own.
void monitor_timer_fired(const MonitorControls& controls, MonitorState& state,
                         const MonitorServices& services);

// Reads the chosen server's first offer page and runs the full check for the first offer whose
// pair passes the limits, unless another check of the run is under way. The tick's pairs are its
// own; they are shown in 单价_隐2 and 总合_隐2 while pairs_turn is the newest.
void monitor_tick(const MonitorControls& controls, MonitorState& state,
                  const MonitorServices& services, std::uint64_t pairs_turn, const MonitorRun& run,
                  std::stop_token worker_stop);

}  // namespace quvolo
