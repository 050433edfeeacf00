#pragma once

#include <string>

#include "windows/trend_window_controls.h"

namespace quvolo {

// The market-trend window: a game button shows that game's trend page in the browser view; the
// strip at the bottom slides the game panel up, the panel's header slides it down again.
class TrendWindowHandlers {
  public:
    TrendWindowHandlers(TrendWindowControls& controls, std::string publisher_host);

    // Stores the trend pages' base address; no page is loaded yet.
    void window_created();
    // The click on 超级按钮N, N from 1. A place kept for a game to come does nothing.
    void game_clicked(int button);
    // 标签1.
    void open_panel_clicked();
    // 标签2.
    void close_panel_clicked();

    // The page of the game chosen last, empty before the first.
    const std::string& chosen_page() const { return chosen_page_; }

  private:
    TrendWindowControls& controls_;
    const std::string publisher_host_;
    std::string base_address_;
    std::string chosen_page_;
};

}  // namespace quvolo
