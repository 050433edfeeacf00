#pragma once

#include <string>

#include "qt/secondary_window.h"
#include "windows/trend_window_handlers.h"

namespace quvolo::qt {

// "Tovana交易行情": the publisher's trend page of a game in a browser view, chosen from a panel
// of game buttons that slides up from the bottom edge.
class TrendWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    explicit TrendWindow(const std::string& publisher_host);

    TrendWindowControls& controls() { return controls_; }
    TrendWindowHandlers& handlers() { return handlers_; }

  private:
    void build_panel();

    TrendWindowControls controls_;
    TrendWindowHandlers handlers_;
};

}  // namespace quvolo::qt
