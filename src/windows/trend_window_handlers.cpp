/*
 * Shows a game's trend page in the browser view and slides the game panel. window_created builds
 * the base address that every later game click appends its page to, so it must run first. The two
 * panel handlers move the group box between the fixed open and closed tops and hide or show 标签1 to
 * match.
 */
#include "windows/trend_window_handlers.h"

namespace quvolo {

TrendWindowHandlers::TrendWindowHandlers(TrendWindowControls& controls, std::string publisher_host)
    : controls_(controls), publisher_host_(std::move(publisher_host)) {}

void TrendWindowHandlers::window_created() {
    base_address_ = publisher_host_ + "/NetWork/cxweb/hangqing";
}

void TrendWindowHandlers::game_clicked(int button) {
    // Buttons outside 1..kTrendButtons and places with no page return early, keeping the prompt
    // and the last chosen page.
    if (button < 1 || button > kTrendButtons || kTrendGames[button - 1].page.empty()) {
        return;
    }
    controls_.透明标签2.set_visible(false);
    chosen_page_ = kTrendGames[button - 1].page;
    controls_.超文本浏览框_交易行情.set_address(base_address_ + chosen_page_);
}

void TrendWindowHandlers::open_panel_clicked() {
    controls_.标签1.set_visible(false);
    controls_.分组框1.move_to(0, kTrendPanelOpenTop);
}

void TrendWindowHandlers::close_panel_clicked() {
    controls_.标签1.set_visible(true);
    controls_.分组框1.move_to(0, kTrendPanelClosedTop);
}

}  // namespace quvolo
