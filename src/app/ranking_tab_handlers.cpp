/*
 * Groups the rankings tab's controls and starts its loads. Each load is begun on the window's
 * thread against turns_, and its result is handed to a worker that loads the rankings with the
 * worker's stop token. Loads record into chart_address_, which the chart window reads. The
 * remaining buttons only open further windows.
 */
#include "app/ranking_tab_handlers.h"

namespace quvolo {

RankingControls ranking_controls(RankingTabControls& tab) {
    return {tab.标签_本周排行,
            tab.标签_历史排行,
            tab.标签_变化图标,
            tab.超级列表框_总交易额排行榜,
            tab.超级列表框_游戏币交易排行榜,
            tab.超级列表框_装备交易排行榜,
            tab.列表框_历史排行_显,
            tab.列表框_历史排行_隐,
            tab.图片框_变化图缩};
}

RankingTabHandlers::RankingTabHandlers(RankingTabControls& controls,
                                       const std::string& ranking_host, ui::JobServices jobs,
                                       ui::WindowOpener& windows)
    : controls_(controls), ranking_host_(ranking_host), jobs_(jobs), windows_(windows) {}

// The environment holds a reference to chart_address_, so every load writes the same address that
// chart_address() returns.
RankingLoadEnvironment RankingTabHandlers::load_environment(std::stop_token worker_stop) {
    return {ranking_host_, jobs_.web, jobs_.desktop, chart_address_, std::move(worker_stop)};
}

void RankingTabHandlers::current_week_clicked() {
    // Starting the load before the worker takes the turn on the window's thread, and the held turn
    // moves into the worker.
    RankingTurns::Held held = begin_current_rankings(ranking_controls(controls_), turns_);
    jobs_.tasks.run_on_worker([this, held = std::move(held)](std::stop_token stop) {
        load_current_rankings(ranking_controls(controls_), turns_, held, load_environment(stop));
    });
}

void RankingTabHandlers::past_week_chosen() {
    PastWeekLoad past = begin_past_rankings(ranking_controls(controls_), turns_);
    jobs_.tasks.run_on_worker([this, past = std::move(past)](std::stop_token stop) {
        load_past_rankings(ranking_controls(controls_), turns_, past, load_environment(stop));
    });
}

// chart_clicked, market_trend_clicked, test_list_clicked and all_volumes_clicked each open one
// secondary window through windows_ and do nothing else.
void RankingTabHandlers::chart_clicked() {
    windows_.open(ui::SecondaryWindow::rank_chart);
}

void RankingTabHandlers::market_trend_clicked() {
    windows_.open(ui::SecondaryWindow::market_trend);
}

void RankingTabHandlers::test_list_clicked() {
    windows_.open(ui::SecondaryWindow::test_list);
}

void RankingTabHandlers::all_volumes_clicked() {
    windows_.open(ui::SecondaryWindow::all_volumes);
}

}  // namespace quvolo
