#pragma once

#include <vector>

#include "qt/store_view.h"
#include "windows/price_history_chart.h"

class QChart;
class QChartView;
class QWidget;

namespace quvolo::qt {

// The three charts of the price-history window over the chart's store: the unit price per day
// (the median, the band from the 10th to the 90th percentile and the lowest) above the deals
// per day and the traded sum per day as bars. Every day of the window has its place on the
// day axis, a day without deals an empty one; hovering a day shows its figures.
class PriceHistoryChartsView : public StoreView {
    Q_OBJECT
  public:
    // The charts are laid out in `container`, named 图表_单价, 图表_成交笔数 and 图表_成交总额.
    PriceHistoryChartsView(PriceHistoryChart& store, QWidget& container);

  protected:
    void redraw() override;

  private:
    void draw_prices(const PriceHistoryChartData& data, int span);
    void draw_bars(QChart& chart, const PriceHistoryChartData& data, int span, bool sums);
    void show_day(int index);

    PriceHistoryChart& store_;
    QChartView* prices_;
    QChartView* deals_;
    QChartView* sums_;
    // The figures of each day of the window by its place on the axis; absent without deals.
    std::vector<const history::DayFigures*> days_;
    PriceHistoryChartData shown_;
};

}  // namespace quvolo::qt
