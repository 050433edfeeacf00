#pragma once

#include "app/main_window_controls.h"
#include "rankings/rank_chart_address.h"
#include "rankings/ranking_loads.h"
#include "ui/job_services.h"
#include "ui/window_opener.h"

namespace quvolo {

// The rankings tab's controls in the group its loads write.
RankingControls ranking_controls(RankingTabControls& tab);

// The events of the rankings tab, and the buttons on it that open the further windows.
class RankingTabHandlers {
  public:
    RankingTabHandlers(RankingTabControls& controls, const std::string& ranking_host,
                       ui::JobServices jobs, ui::WindowOpener& windows);

    // 超级按钮2: this week's rankings.
    void current_week_clicked();
    // A choice in 列表框_历史排行_显: that week's rankings.
    void past_week_chosen();

    void chart_clicked();
    void market_trend_clicked();
    void test_list_clicked();
    void all_volumes_clicked();

    // The chart of the load that wrote last, for the chart window.
    const RankChartAddress& chart_address() const { return chart_address_; }

  private:
    RankingLoadEnvironment load_environment(std::stop_token worker_stop);

    RankingTabControls& controls_;
    const std::string& ranking_host_;
    ui::JobServices jobs_;
    ui::WindowOpener& windows_;
    RankingTurns turns_;
    RankChartAddress chart_address_;
};

}  // namespace quvolo
