#pragma once

#include "qt/secondary_window.h"
#include "windows/price_history_handlers.h"

namespace quvolo::qt {

// What the program hands the price-history window; the window adds its own task runner.
struct PriceHistorySupplies {
    history::HistoryQueries* history;  // nullptr while the history is off
    const ui::Clock& clock;
    ui::Desktop& desktop;
    std::string sheet_name;  // GBK
};

// "价格走势 - <target>": the charts of the target's days beside their table. A newer target
// from a menu while the window is open is shown in it.
class PriceHistoryWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    PriceHistoryWindow(PriceHistoryTarget& target, const PriceHistorySupplies& supplies);
    ~PriceHistoryWindow() override;

    PriceHistoryControls& controls() { return controls_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void build();
    void show_title();

    PriceHistoryControls controls_;
    PriceHistoryHandlers handlers_;
    bool created_ = false;
};

}  // namespace quvolo::qt
