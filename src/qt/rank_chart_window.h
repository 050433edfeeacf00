#pragma once

#include "qt/secondary_window.h"
#include "rankings/rank_chart_window.h"

namespace quvolo::qt {

// "Tovana小助手-各产品名次变化图表": the rank-change chart in large, as it was when opened.
class RankChartWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    // `chart_title` is the main window's 标签_变化图标.
    RankChartWindow(const ui::Caption& chart_title, const RankChartAddress& chart_address,
                    ui::WebSource& web);

    RankChartControls& controls() { return controls_; }

  private:
    RankChartControls controls_;
    RankChartHandlers handlers_;
};

}  // namespace quvolo::qt
