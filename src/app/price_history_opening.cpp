/*
 * Turns the deal or monitor tab's current choices into a price-history target and opens the
 * price-history window for it. A missing target shows a warning instead. target_ is set before the
 * window is opened, so the window finds the new target when it shows.
 */
#include "app/price_history_opening.h"

#include "app/deal_tab_handlers.h"
#include "app/monitor_tab_handlers.h"
#include "deals/deal_history_target.h"
#include "monitor/monitor_history_target.h"
#include "text/gbk_literal.h"

namespace quvolo {

PriceHistoryOpening::PriceHistoryOpening(MainWindowControls& controls, ui::WindowOpener& windows,
                                         ui::Desktop& desktop)
    : controls_(controls), windows_(windows), desktop_(desktop) {}

void PriceHistoryOpening::deal_list_chosen() {
    open(deal_history_target(deal_choice_lists(controls_.deal)));
}

void PriceHistoryOpening::open_offer_list_chosen() {
    open(monitor_history_target(monitor_choice_lists(controls_.monitor)));
}

void PriceHistoryOpening::open(const std::optional<history::Target>& target) {
    if (!target) {
        desktop_.message_box({GBK("请选择你们要查询的游戏！"), GBK("警告"), ui::MessageButtons::ok,
                              ui::MessageIcon::exclamation});
        return;
    }
    target_.set(*target);
    windows_.open(ui::SecondaryWindow::price_history);
}

}  // namespace quvolo
