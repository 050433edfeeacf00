/*
 * Runs the open-offer query in two steps. On the window's thread, begin_open_offer_query checks
 * the choices and the monitor button, then claims the list. On a worker, query_open_offers reads
 * the first page for the page count and empties the list. It then reads each numbered page,
 * records it to history, puts its rows on top, and ends with the figures and status. Every write
 * goes through the claim's turn, so a newer claim drops all later writes.
 */
#include "monitor/open_offer_query.h"

#include <chrono>

#include "deals/crawl_deals.h"
#include "monitor/cell_highlight.h"
#include "monitor/offer_history.h"
#include "monitor/offer_list.h"
#include "monitor/offer_page.h"
#include "monitor/selection_checks.h"
#include "selection/load_end.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

constexpr std::chrono::milliseconds kPauseAfterPage{1000};

}  // namespace

std::optional<OfferListGuard::Claim> begin_open_offer_query(const MonitorControls& controls,
                                                            OfferListGuard& guard,
                                                            ui::Desktop& desktop) {
    // The marks are cleared even when the query is then refused.
    guard.turns().hold([&] { clear_cell_colours(controls.query.list.成交信息1); });
    if (!offer_choices_complete(controls.query.choices, OfferPurpose::query, desktop)) {
        return std::nullopt;
    }
    // A running monitor shows this caption on its button, so the query is refused rather than
    // sharing the list.
    if (controls.超级按钮_监控.caption() == GBK("停止监控")) {
        warn(desktop, GBK("正在监控订单中！"));
        return std::nullopt;
    }
    return guard.claim();
}

void query_open_offers(const OfferQueryControls& controls, OfferListGuard& guard,
                       const OfferListGuard::Claim& claim,
                       const OfferReadEnvironment& environment) {
    WriteTurns& turns = guard.turns();
    // The load ends on the claim's stop or the environment's stop, whichever comes first.
    const LoadEnd end(claim.stop, environment.stop, turns, claim.turn);
    const std::stop_token stop = end.stop();
    const auto write = [&](auto&& change) { return turns.write(claim.turn, change); };

    const MonitorChoiceLists& choices = controls.choices;
    choices.servers.follow_choice();
    const std::string server = choices.servers.hidden.item(choices.servers.hidden.selected());
    // A false write means a newer claim owns the list, so nothing is read.
    const bool started = write([&] {
        controls.查询目标1.set_caption(offer_target(choices, ">>"));
        controls.activity.show(GBK("正在查询，请等待....."));
    });
    if (!started) {
        return;
    }
    // The first page only supplies the page count; page 1 is read again through its numbered
    // address in the loop. An empty first page counts as one failure.
    const std::string first_page = environment.read_page(server, stop);
    int failed_pages = first_page.empty() ? 1 : 0;
    const std::int64_t pages = offer_page_count(first_page);
    // The old rows stay visible until the first page has arrived.
    if (end.superseded() || !write([&] { empty_offer_lists(controls.list); })) {
        return;
    }
    ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
    std::int64_t rows = 0;
    const DateTime read_at = environment.now();
    // Reading stops early once the budget is spent, and the finished text reports it.
    for (std::int64_t n = 1; n <= pages && !budget.spent(); ++n) {
        const std::string page = environment.read_page(offer_page_address(server, n), stop);
        if (end.superseded()) {
            return;
        }
        failed_pages += offer_page_read(page) ? 0 : 1;
        const std::vector<OfferCut> offers = cut_offers(page, budget);
        // Each page reaches the history before its rows are written, all stamped with the single
        // read time taken before the loop.
        record_offer_page(environment.history, choices, offers, read_at);
        if (!write([&] { fill_offer_rows(controls.list, offers, rows); })) {
            return;
        }
        // rows becomes the next page's number base, so numbers keep rising toward the top.
        rows += static_cast<std::int64_t>(offers.size());
        if (!environment.pacer.pause(kPauseAfterPage, stop)) {
            return;
        }
    }
    // With zero pages the loop is skipped, and the figures come from the emptied lists.
    write([&] {
        compute_offer_figures(controls.list);
        const std::string finished = query_finished_text(failed_pages, budget.spent(), rows);
        controls.activity.show(finished);
        ui::StatusBar& status_bar = controls.activity.status_bar;
        status_bar.set_part(0, offer_target(choices, " >> "));
        status_bar.set_part(2, date_time_text(environment.now()));
    });
}

}  // namespace quvolo
