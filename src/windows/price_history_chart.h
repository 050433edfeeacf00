#pragma once

#include <mutex>

#include "history/history.h"
#include "ui/change_listener.h"

namespace quvolo {

// What the chart draws: the figures of the days read and the span of days they cover, the
// days without deals included.
struct PriceHistoryChartData {
    history::HistoryFigures figures;
    history::DayNumber first_day = 0;
    history::DayNumber last_day = -1;  // before first_day: nothing read yet
};

// The chart's store: written by the read that is still the newest, drawn by the window.
class PriceHistoryChart : public ui::ChangeNotifier {
  public:
    PriceHistoryChartData data() const { return ui::read_field(mutex_, data_); }
    void show(PriceHistoryChartData data) { write_field(mutex_, data_, std::move(data)); }

  private:
    mutable std::mutex mutex_;
    PriceHistoryChartData data_;
};

}  // namespace quvolo
