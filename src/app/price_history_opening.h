#pragma once

#include <optional>

#include "app/main_window_controls.h"
#include "history/history.h"
#include "ui/desktop.h"
#include "ui/window_opener.h"
#include "windows/price_history_target.h"

namespace quvolo {

// "查看价格走势" of the deal list's and the open-offer list's menus: the price-history window
// for the tab's chosen target, opened or, when it is open, brought to the front showing that
// target.
class PriceHistoryOpening {
  public:
    PriceHistoryOpening(MainWindowControls& controls, ui::WindowOpener& windows,
                        ui::Desktop& desktop);

    // The deal tab's game, area, server and goods type.
    void deal_list_chosen();
    // The monitor tab's game, goods type, area and server.
    void open_offer_list_chosen();

    // The target the window shows; the window follows its changes.
    PriceHistoryTarget& target() { return target_; }

  private:
    // Without a target (no game chosen) the user is told to choose one.
    void open(const std::optional<history::Target>& target);

    MainWindowControls& controls_;
    ui::WindowOpener& windows_;
    ui::Desktop& desktop_;
    PriceHistoryTarget target_;
};

}  // namespace quvolo
