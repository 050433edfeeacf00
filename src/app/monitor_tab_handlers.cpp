/*
 * Groups the monitor tab's controls into the shapes the monitor logic takes, and routes the tab's
 * events to that logic. Choosing a game, type, operator or area clears the open-offer list under a
 * fresh claim and loads the next level's lists on a worker. The query, the monitor toggle and its
 * timer rebuild the control groups on each call. chain_ carries the choice chain between loads,
 * and state_ holds the offer list's claims and the monitor's runs for all of them.
 */
#include "app/monitor_tab_handlers.h"

#include "monitor/offer_list_header.h"
#include "monitor/open_offer_query.h"

namespace quvolo {

// Each level has its pair of lists, in the order game, type, operator, area, server.
MonitorChoiceLists monitor_choice_lists(MonitorTabControls& tab) {
    return {{tab.游戏列表_游戏名_显1, tab.游戏列表_游戏名_编号1},
            {tab.商品类型_类型_显1, tab.商品类型_类型_隐1},
            {tab.运营商_显, tab.运营商_隐},
            {tab.游戏分区_大区_显1, tab.游戏分区_大区_隐1},
            {tab.游戏伺服_服务器_显1, tab.游戏伺服_服务器_隐1}};
}

// The groups hold references into controls, so a fresh copy is built per call and each one reads
// the controls as they are now.
MonitorControls monitor_controls(MainWindowControls& controls) {
    MonitorTabControls& tab = controls.monitor;
    return {{monitor_choice_lists(tab),
             tab.查询目标1,
             {tab.成交信息1,
              tab.总合_隐1,
              tab.单价_隐1,
              {tab.标签_最低价1, tab.标签_最高价1, tab.标签_最低单价1, tab.标签_最高单价1,
               tab.标签_平均单价1}},
             {controls.状态, controls.状态条1}},
            tab.超级按钮_监控,
            tab.监控刷新时间,
            tab.组合框_监控时间,
            tab.组合框_报警模式,
            {tab.编辑框_单价小于, tab.编辑框_单价大于, tab.编辑框_价格小于, tab.编辑框_价格大于,
             tab.编辑框_低于中位数},
            tab.标签_监控,
            tab.透明标签1,
            tab.总合_隐2,
            tab.单价_隐2};
}

MonitorTabHandlers::MonitorTabHandlers(MainWindowControls& controls, const Hosts& hosts,
                                       ui::JobServices jobs, ui::AlarmSound& alarm,
                                       ExportPlace export_place, history::HistoryRecorder* history,
                                       history::HistoryQueries* history_reads)
    : controls_(controls),
      hosts_(hosts),
      jobs_(jobs),
      alarm_(alarm),
      export_place_(std::move(export_place)),
      history_(history),
      history_reads_(history_reads) {}

// The clock lambda captures jobs_.clock by reference and reads the time when it is called, so this
// handler must outlive any monitor run that uses it.
MonitorServices MonitorTabHandlers::services() {
    return {pages_of(jobs_.web),
            jobs_.pacer,
            jobs_.desktop,
            jobs_.tasks,
            alarm_,
            history_,
            [&clock = jobs_.clock] { return clock.now(); },
            history_reads_};
}

// begin_monitor_load runs on the window's thread before the worker starts, and its result is
// copied into the worker.
void MonitorTabHandlers::choose(MonitorLevel first,
                                void (*load)(const MonitorChoiceLists&, MonitorChainState&,
                                             const MonitorLoad&, const MonitorLoadEnvironment&)) {
    const MonitorLoad started =
        begin_monitor_load(monitor_choice_lists(controls_.monitor), chain_, first);
    // The offers shown belong to the choice replaced: their query or check ends with them.
    const OfferListGuard::Claim claim = state_.offers.claim();
    // The offer list is cleared under the new claim's turn, so it is cleared in the same order as
    // other writes to that list.
    state_.offers.turns().write(claim.turn, [this] { controls_.monitor.成交信息1.clear(); });
    // The worker rebuilds the choice lists from controls_.monitor and gets the worker's stop token
    // to end the load.
    jobs_.tasks.run_on_worker([this, started, load](std::stop_token stop) {
        load(monitor_choice_lists(controls_.monitor), chain_, started,
             {hosts_.search,
              pages_of(jobs_.web),
              {controls_.状态, controls_.状态条1},
              jobs_.desktop,
              std::move(stop)});
    });
}

void MonitorTabHandlers::game_chosen() {
    choose(MonitorLevel::types, load_monitor_goods_types);
}

void MonitorTabHandlers::type_chosen() {
    // The type list follows its choice before the next level's load begins; server_chosen only
    // follows its choice, since servers start no further load.
    monitor_choice_lists(controls_.monitor).types.follow_choice();
    choose(MonitorLevel::operators, probe_goods_type_page);
}

void MonitorTabHandlers::operator_chosen() {
    monitor_choice_lists(controls_.monitor).operators.follow_choice();
    choose(MonitorLevel::areas, load_monitor_areas);
}

void MonitorTabHandlers::area_chosen() {
    monitor_choice_lists(controls_.monitor).areas.follow_choice();
    choose(MonitorLevel::servers, load_monitor_servers);
}

void MonitorTabHandlers::server_chosen() {
    monitor_choice_lists(controls_.monitor).servers.follow_choice();
}

void MonitorTabHandlers::query_clicked() {
    const MonitorControls controls = monitor_controls(controls_);
    const auto claim = begin_open_offer_query(controls, state_.offers, jobs_.desktop);
    // When begin_open_offer_query gives no claim, no worker is started.
    if (!claim) {
        return;
    }
    jobs_.tasks.run_on_worker([this, controls, claim = *claim](std::stop_token stop) {
        query_open_offers(
            controls.query, state_.offers, claim,
            {pages_of(jobs_.web), jobs_.pacer, [&clock = jobs_.clock] { return clock.now(); },
             std::move(stop), history_});
    });
}

void MonitorTabHandlers::header_clicked(int column) {
    // Sorting runs inside hold on the offer list's turns, so it does not run alongside a write to
    // that list.
    state_.offers.turns().hold([&] {
        sort_offer_list_by_header(controls_.monitor.成交信息1, controls_.monitor.透明标签_排序1,
                                  column);
    });
}

void MonitorTabHandlers::view_offer_clicked() {
    open_offer_page(controls_.monitor.成交信息1, jobs_.desktop);
}

void MonitorTabHandlers::export_chosen() {
    // The sheet name and export controls come from export_place_, and the timestamp comes from the
    // injected clock.
    export_open_offer_list(controls_.monitor.成交信息1, controls_.monitor.查询目标1,
                           export_place_.controls, export_place_.sheet_name, jobs_.clock.now());
}

void MonitorTabHandlers::monitor_clicked() {
    toggle_monitor(monitor_controls(controls_), state_, services());
}

void MonitorTabHandlers::timer_fired() {
    monitor_timer_fired(monitor_controls(controls_), state_, services());
}

}  // namespace quvolo
