/*
 * Runs the offer monitor. A toggle starts or stops a run, a timer tick reads the first offer page
 * on a worker, and a full check rebuilds the offer list and raises at most one alarm.
 * toggle_monitor begins the run's first check and sends it to a worker; afterwards
 * after_first_check, on the window's thread, starts the timer whose ticks reach monitor_tick. A
 * tick compares only the price pairs and enters monitor_check when one passes and the run can
 * begin another check. Writes to the shared lists go through WriteTurns; a write that returns
 * false ends the check.
 */
#include "monitor/monitor_cycle.h"

#include <chrono>

#include "deals/deal_page.h"
#include "history/day_number.h"
#include "monitor/cell_highlight.h"
#include "monitor/median_limit.h"
#include "monitor/monitor_history_target.h"
#include "monitor/offer_history.h"
#include "monitor/offer_list.h"
#include "monitor/offer_page.h"
#include "monitor/price_limits.h"
#include "monitor/selection_checks.h"
#include "selection/load_end.h"
#include "text/gbk_literal.h"
#include "text/numbers.h"

namespace quvolo {
namespace {

// The pause between showing the alarm price in the label and marking its cell; a stop during it
// cancels the rest of the alarm.
constexpr std::chrono::milliseconds kAlarmDelay{500};

// A stop that follows two others: the run's and the worker's.
class JoinedStop {
  public:
    // Each callback requests the joined source's stop when its token stops, and runs at once in
    // the constructor if that token is already stopped.
    JoinedStop(std::stop_token first, std::stop_token second)
        : first_(std::move(first), RequestStop{source_}),
          second_(std::move(second), RequestStop{source_}) {}

    std::stop_token token() const { return source_.get_token(); }

  private:
    // Declared before the callbacks so it exists when they are built and outlives them when they
    // are destroyed.
    std::stop_source source_;
    std::stop_callback<RequestStop> first_, second_;
};

// Ends the run's check when it goes out of scope.
class CheckUnderWay {
  public:
    // Ending the check in the destructor covers every early return of monitor_check, so no check
    // stays marked as under way.
    CheckUnderWay(MonitorRuns& runs, std::uint64_t id) : runs_(runs), id_(id) {}
    ~CheckUnderWay() { runs_.end_check(id_); }
    CheckUnderWay(const CheckUnderWay&) = delete;
    CheckUnderWay& operator=(const CheckUnderWay&) = delete;

  private:
    MonitorRuns& runs_;
    std::uint64_t id_;
};

std::string chosen_server_address(const MonitorChoiceLists& choices) {
    choices.servers.follow_choice();
    return choices.servers.hidden.item(choices.servers.hidden.selected());
}

std::string chosen_item(const ui::DropDownList& list) {
    return list.item(list.selected());
}

void show_state(const MonitorControls& controls, const std::string& state,
                const std::string& button) {
    controls.透明标签1.set_caption(state);
    controls.超级按钮_监控.set_caption(button);
}

void show_status(const MonitorControls& controls, const std::string& text) {
    ui::StatusBar& status_bar = controls.query.activity.status_bar;
    status_bar.set_part(0, text);
    status_bar.set_part(1, text);
}

void show_stopped(const MonitorControls& controls) {
    controls.标签_监控.set_caption(GBK("已停止监控信息..."));
    show_status(controls, GBK("停止监控信息！"));
    // The stopped monitor sets the period to 0; after_first_check sets the chosen interval to run
    // the timer again.
    controls.监控刷新时间.set_period(0);
}

// Where the alarm's offer is: its row at the check, the number its row carries, its unit price.
struct AlarmOffer {
    // The offer's index in the page's offers, top first.
    int row;
    std::string number;
    std::string unit_price;
    std::string place;  // game and server, for the notification
};

void show_alarm_box(const MonitorControls& controls, const MonitorServices& services,
                    const std::string& text) {
    const ui::MessageBoxRequest box{text, GBK("注意"), ui::MessageButtons::ok,
                                    ui::MessageIcon::none};
    // Modes other than these two show no box and play no sound; the label, mark and notification
    // still appear.
    const std::string mode = chosen_item(controls.组合框_报警模式);
    if (mode == GBK("弹窗报警")) {
        services.desktop.message_box(box);
    } else if (mode == GBK("音乐报警")) {
        ui::AlarmSound& sound = services.sound;
        // The sound is started and stopped on the window's thread around the box, so it plays
        // until message_box returns.
        services.tasks.run_on_window([&sound] { sound.play_once(); });
        services.desktop.message_box(box);
        services.tasks.run_on_window([&sound] { sound.stop(); });
    }
}

void raise_alarm(const MonitorControls& controls, MonitorState& state,
                 const MonitorServices& services, const OfferListGuard::Claim& claim,
                 const MonitorRun& run, std::stop_token stop, const AlarmOffer& offer) {
    // A run whose alarm cannot be claimed raises nothing; the label, mark, record and box below
    // come only to the claimer.
    if (!state.runs.claim_alarm(run.id)) {
        return;
    }
    // The timer is set to 0 before the pause so no tick is started while the alarm is being shown.
    controls.监控刷新时间.set_period(0);
    controls.标签_监控.set_caption(GBK("发现新订单单价： ") + offer.unit_price);
    // A stop during the 500 ms ends the alarm with the label changed but with no mark, record or
    // box.
    if (!services.pacer.pause(kAlarmDelay, stop)) {
        return;
    }
    // Marked before the box, by the row's number, so it marks this offer even when the list was
    // sorted meanwhile and while the box is still open.
    ui::ReportList& list = controls.query.list.成交信息1;
    // The mark is written under the claim's turn, so it is skipped once the list belongs to a
    // newer claim; a number no longer found gives -1, which highlight_cell refuses.
    state.offers.turns().write(claim.turn, [&] {
        highlight_cell(list, row_numbered(list, offer.number), kOfferUnitPriceColumn);
    });
    const std::string box_text = GBK("发现新目标订单，单价为： ") + offer.unit_price;
    state.runs.record_alarm({true, offer.row, offer.unit_price, box_text});
    services.desktop.notify(GBK("发现新目标订单"),
                            offer.place + GBK("  单价为： ") + offer.unit_price);
    show_alarm_box(controls, services, box_text);
    // A run stopped or replaced while the box was open keeps the newer captions; only the current
    // run shows the stopped state.
    if (state.runs.is_current(run.id)) {
        show_state(controls, GBK("停止监控"), GBK("开始监控"));
        controls.query.activity.status_bar.set_part(1, GBK("发现新订单！"));
    }
}

// The relative limit for one check, its median read from the history now.
MedianLimit check_median_limit(const MonitorControls& controls, const MonitorServices& services) {
    // The day number comes from the local date of services.now(), so the seven-day window ends
    // today.
    const DateTime now = services.now();
    return read_median_limit(controls.limits, services.history_reads,
                             monitor_history_target(controls.query.choices),
                             history::day_number(now.year, now.month, now.day));
}

// The full check; the caller has begun it in the run.
void monitor_check(const MonitorControls& controls, MonitorState& state,
                   const MonitorServices& services, const OfferListGuard::Claim& claim,
                   const MonitorRun& run, const MedianLimit& median, std::stop_token stop) {
    // Declared first so it is destroyed last, ending the check after every other local on each
    // return path.
    const CheckUnderWay under_way(state.runs, run.id);
    WriteTurns& turns = state.offers.turns();
    const LoadEnd end(claim.stop, std::move(stop), turns, claim.turn);
    const OfferQueryControls& query = controls.query;
    const MonitorChoiceLists& choices = query.choices;
    // The place is taken from the shown choices up front, for the notification's text.
    const std::string place = choices.games.shown_choice() + " / " + choices.servers.shown_choice();
    // A caption that cannot be written means the claim has lost the list; that and incomplete
    // choices both end the check before any page is read.
    if (!turns.write(claim.turn,
                     [&] { query.查询目标1.set_caption(offer_target(choices, ">>")); }) ||
        !offer_choices_complete(choices, OfferPurpose::monitor, services.desktop)) {
        return;
    }
    turns.write(claim.turn, [&] { query.activity.show(GBK("正在监控订单中...")); });
    const std::string page = services.read_page(chosen_server_address(choices), end.stop());
    if (end.superseded()) {
        return;
    }
    ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
    const std::vector<OfferCut> offers = cut_offers(page, budget);
    // Offers go into the history before the list is written, so they are kept even when a newer
    // claim has taken the list.
    record_offer_page(services.history, choices, offers, services.now());
    const bool written = turns.write(claim.turn, [&] {
        empty_offer_lists(query.list);
        fill_offer_rows(query.list, offers, 0);
        compute_offer_figures(query.list);
        // Only a set relative limit replaces the label; otherwise it keeps its earlier text.
        if (median.set) {
            controls.标签_监控.set_caption(median_limit_text(median));
        }
    });
    if (!written) {
        return;
    }
    // Offers are checked top down; only the first that passes raises an alarm, and the check
    // returns after it whether or not the alarm was shown.
    for (std::size_t k = 0; k < offers.size(); ++k) {
        const auto& cells = offers[k].cells;
        const double unit_price = text_to_number(cells[kOfferUnitPriceColumn]);
        const double price = text_to_number(price_value(cells[kOfferPriceColumn]));
        if (inside_price_limits(unit_price, price, controls.limits, median)) {
            raise_alarm(controls, state, services, claim, run, end.stop(),
                        {static_cast<int>(k), std::to_string(offers.size() - k),
                         cells[kOfferUnitPriceColumn], place});
            return;
        }
    }
}

void after_first_check(const MonitorControls& controls, MonitorState& state, const MonitorRun& run,
                       int interval) {
    // A run stopped or replaced during its first check leaves the captions to whatever came after
    // it.
    if (!state.runs.is_current(run.id)) {
        return;
    }
    // 透明标签1 still reading 开始监控 means no alarm has shown the stopped state, so the timer starts;
    // raise_alarm turns it to 停止监控 for the current run.
    if (controls.透明标签1.caption() == GBK("开始监控")) {
        show_status(controls, GBK("正在监控信息！"));
        controls.监控刷新时间.set_period(interval);
    } else {
        show_stopped(controls);
    }
}

}  // namespace

void toggle_monitor(const MonitorControls& controls, MonitorState& state,
                    const MonitorServices& services) {
    ui::ReportList& list = controls.query.list.成交信息1;
    // Every press clears the list's marks first, for a start and for a stop alike.
    state.offers.turns().hold([&] { clear_cell_colours(list); });
    // The button's caption tells the state: 停止监控 means a run is going.
    if (controls.超级按钮_监控.caption() == GBK("停止监控")) {
        state.runs.stop();
        show_state(controls, GBK("停止监控"), GBK("开始监控"));
        show_stopped(controls);
        return;
    }
    if (!offer_choices_complete(controls.query.choices, OfferPurpose::monitor, services.desktop)) {
        return;
    }
    const int interval = monitor_interval_ms(chosen_item(controls.组合框_监控时间));
    show_state(controls, GBK("开始监控"), GBK("停止监控"));
    controls.标签_监控.set_caption(GBK("正在监控信息中..."));
    // The claim is taken before the list is cleared, so the clear and every later write of this
    // run go under its turn.
    const OfferListGuard::Claim claim = state.offers.claim();
    state.offers.turns().write(claim.turn, [&] { list.clear(); });
    // The clear takes a fresh tick_pairs turn, so pairs from an older tick, written under an older
    // turn, do not refill the lists.
    state.tick_pairs.write(state.tick_pairs.begin(), [&] {
        controls.总合_隐2.clear();
        controls.单价_隐2.clear();
    });
    const MonitorRun run = state.runs.start();
    // The first check is begun here, before the worker is queued; the worker's CheckUnderWay ends
    // it.
    state.runs.begin_check(run.id);
    services.tasks.run_on_worker(
        [controls, &state, services, claim, run, interval](std::stop_token worker_stop) {
            const JoinedStop stop(run.stop, std::move(worker_stop));
            monitor_check(controls, state, services, claim, run,
                          check_median_limit(controls, services), stop.token());
            services.tasks.run_on_window([controls, &state, run, interval] {
                after_first_check(controls, state, run, interval);
            });
        });
}

void monitor_timer_fired(const MonitorControls& controls, MonitorState& state,
                         const MonitorServices& services) {
    const MonitorRun run = state.runs.current();
    // A tick whose run no longer runs does nothing. The pair turn is taken here on the window's
    // thread, in tick order, so the newest tick's pairs win.
    if (!state.runs.running(run.id)) {
        return;
    }
    const std::uint64_t pairs_turn = state.tick_pairs.begin();
    services.tasks.run_on_worker(
        [controls, &state, services, pairs_turn, run](std::stop_token worker_stop) {
            monitor_tick(controls, state, services, pairs_turn, run, std::move(worker_stop));
        });
}

void monitor_tick(const MonitorControls& controls, MonitorState& state,
                  const MonitorServices& services, std::uint64_t pairs_turn, const MonitorRun& run,
                  std::stop_token worker_stop) {
    const JoinedStop stop(run.stop, std::move(worker_stop));
    const std::string page =
        services.read_page(chosen_server_address(controls.query.choices), stop.token());
    // A stop during the read drops the tick before any history record or list write.
    if (stop.token().stop_requested()) {
        return;
    }
    const std::vector<OfferPair> pairs = offer_pairs(page);
    // The page is cut into full offers a second time only for the history; with no recorder the
    // cut is skipped.
    if (services.history != nullptr) {
        ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
        record_offer_page(services.history, controls.query.choices, cut_offers(page, budget),
                          services.now());
    }
    const MedianLimit median = check_median_limit(controls, services);
    // The label changes only while the run still runs, so a stopped run's tick does not cover the
    // stopped text.
    if (median.set && state.runs.running(run.id)) {
        controls.标签_监控.set_caption(median_limit_text(median));
    }
    // The write does nothing once a newer tick holds tick_pairs, so a slow older tick cannot
    // replace newer pairs.
    state.tick_pairs.write(pairs_turn, [&] {
        std::vector<ui::ReportRow> units, prices;
        for (const OfferPair& pair : pairs) {
            units.push_back(ui::ReportRow{pair.unit_value});
            prices.push_back(ui::ReportRow{pair.price_text});
        }
        controls.单价_隐2.replace_rows(std::move(units));
        controls.总合_隐2.replace_rows(std::move(prices));
    });
    for (const OfferPair& pair : pairs) {
        const double unit_price = text_to_number(pair.unit_value);
        const double price = text_to_number(price_value(pair.price_text));
        if (inside_price_limits(unit_price, price, controls.limits, median)) {
            // When another check of this run is under way, begin_check refuses and the tick ends
            // with no full check; otherwise monitor_check works under a fresh claim on the list.
            if (state.runs.begin_check(run.id)) {
                monitor_check(controls, state, services, state.offers.claim(), run, median,
                              stop.token());
            }
            // Only the first passing pair counts; the tick ends there in either case.
            return;
        }
    }
}

}  // namespace quvolo
