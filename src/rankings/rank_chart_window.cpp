/*
 * Fills the chart window. window_created copies the title at once and reads the chart address a
 * single time. It then fetches the picture on a worker and posts it to the window's thread, unless
 * the task was stopped.
 */
#include "rankings/rank_chart_window.h"

#include "rankings/picture_bytes.h"
#include "text/gbk_literal.h"

namespace quvolo {

RankChartControls::RankChartControls()
    : 标签1(GBK("通过图表，我们可以很清楚看到各大热门网游名次变化的曲线!")) {}

RankChartHandlers::RankChartHandlers(RankChartControls& controls, const ui::Caption& chart_title,
                                     const RankChartAddress& chart_address, ui::WebSource& web,
                                     ui::TaskRunner& tasks)
    : controls_(controls),
      chart_title_(chart_title),
      chart_address_(chart_address),
      web_(web),
      tasks_(tasks) {}

void RankChartHandlers::window_created() {
    controls_.标签2.set_caption(chart_title_.caption());
    // The address is read here, once, so a ranking load that publishes a new one later does not
    // change this window.
    tasks_.run_on_worker([this, address = chart_address_.get()](std::stop_token stop) {
        std::string bytes = picture_or_nothing(web_.bytes(address, stop));
        // A stopped read leaves the picture box untouched, not even emptied.
        if (stop.stop_requested()) {
            return;
        }
        tasks_.run_on_window([this, bytes = std::move(bytes)]() mutable {
            // Bytes that did not look like a picture arrive empty, so the box then shows an empty
            // picture.
            controls_.图片框_大图.show_image(std::move(bytes));
        });
    });
}

}  // namespace quvolo
