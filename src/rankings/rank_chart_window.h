#pragma once

#include "rankings/rank_chart_address.h"
#include "ui/captions.h"
#include "ui/memory_captions.h"
#include "ui/task_runner.h"
#include "ui/web_source.h"

namespace quvolo {

// The chart window's controls.
struct RankChartControls {
    RankChartControls();

    ui::MemoryLabel 标签2;  // the chart's title
    ui::MemoryLabel 标签1;
    ui::MemoryPictureBox 图片框_大图;
};

// What the chart window shows: the chart that was current when it opened.
class RankChartHandlers {
  public:
    // `chart_title` is the main window's 标签_变化图标.
    RankChartHandlers(RankChartControls& controls, const ui::Caption& chart_title,
                      const RankChartAddress& chart_address, ui::WebSource& web,
                      ui::TaskRunner& tasks);

    // The title at once; the picture is read on a worker and shown on the window's thread,
    // which never waits for the read.
    void window_created();

  private:
    RankChartControls& controls_;
    const ui::Caption& chart_title_;
    const RankChartAddress& chart_address_;
    ui::WebSource& web_;
    ui::TaskRunner& tasks_;
};

}  // namespace quvolo
