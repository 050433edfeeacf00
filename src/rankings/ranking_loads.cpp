/*
 * Loads a rankings page on a worker and writes its parts into the rankings controls. Each load
 * takes a turn from RankingTurns. begin stops the previous load's stop source, and every write
 * passes through RankingTurns::write with the load's Held. begin_current_rankings and
 * begin_past_rankings do their first writes under the new turn; load_current_rankings and
 * load_past_rankings then read the page and write. Both loads use the same RankingLoad steps, each
 * in its own order. A refused past week only shows a message box, and only while its turn is still
 * the newest.
 */
#include "rankings/ranking_loads.h"

#include "rankings/picture_bytes.h"
#include "text/gbk_literal.h"
#include "text/gbk_search.h"

namespace quvolo {
namespace {

constexpr std::string_view kCurrentWeekPath = "/ntgame/Tovana/index.htm";
// This one 2013rich page stays readable; is_refused_week refuses every other address containing
// 2013rich.
constexpr std::string_view kKeptOldWeekPath = "/ntgame/Tovana/2013rich/1230-0105.htm";

// Given to a stop_callback, it carries a stop of the worker over to the load's own stop source.
struct RequestStop {
    std::stop_source load;
    void operator()() noexcept { load.request_stop(); }
};

// One load's run on its worker: its page, and its writes while its turn is the newest.
class RankingLoad {
  public:
    // worker_link_ is built last. If the worker's stop was already requested, std::stop_callback
    // runs RequestStop at once, so the load begins stopped.
    RankingLoad(const RankingControls& controls, RankingTurns& turns,
                const RankingTurns::Held& held, const RankingLoadEnvironment& environment)
        : controls_(controls),
          turns_(turns),
          held_(held),
          environment_(environment),
          worker_link_(environment.worker_stop, RequestStop{held.stop}) {}

    // False when the load was stopped meanwhile: it then writes nothing more.
    bool read_page(const std::string& address) {
        // The read uses the load's token, so a newer turn or the worker's stop can cut it short.
        page_ = environment_.web.page(address, held_.stop.get_token());
        return !stopped();
    }

    void week_label() {
        write([&] { controls_.标签_本周排行.set_caption(quvolo::week_label(page_)); });
    }

    // Every place of each ranking is written: one the page leaves out is emptied, so a short
    // week never shows the places of the week before under its label.
    void fill_ranking_lists() {
        for (const RankingKind kind : kRankingKinds) {
            const auto rows = ranking_rows(page_, kind);
            // Column 0 is left as it is; text columns 1 to columns take the row's fields at index
            // column - 1.
            const int columns = ranking_text_columns(kind);
            write([&] {
                ui::ReportList& list = controls_.ranking_list(kind);
                // If the page gives 7 rows, every row from 7 up to kRankingPlaces - 1 gets empty
                // text in every text column.
                for (int row = 0; row < kRankingPlaces; ++row) {
                    for (int column = 1; column <= columns; ++column) {
                        const bool given = row < static_cast<int>(rows.size());
                        list.set_cell(row, column, given ? rows[row][column - 1] : "");
                    }
                }
            });
        }
    }

    // Appends the page's past weeks; the lists were emptied by this load under its turn, so
    // they end holding exactly this page's weeks, each label beside its address.
    void fill_past_weeks() {
        ui::ListBudget budget(ui::mebibytes(ui::kListBudgetMiB));
        std::vector<std::string> labels, addresses;
        for (PastWeek& week : past_weeks(page_, budget)) {
            labels.push_back(std::move(week.label));
            addresses.push_back(std::move(week.address));
        }
        write([&] {
            // Addresses and labels go in at the same indexes, which begin_past_rankings relies on
            // when it reads both lists at the chosen row.
            controls_.列表框_历史排行_隐.replace_items(std::move(addresses));
            controls_.列表框_历史排行_显.replace_items(std::move(labels));
        });
    }

    void empty_past_weeks() {
        write([&] {
            controls_.列表框_历史排行_显.clear();
            controls_.列表框_历史排行_隐.clear();
        });
    }

    void chart_title() {
        write([&] { controls_.标签_变化图标.set_caption(quvolo::chart_title(page_)); });
    }

    void chart_picture() {
        const std::string address = chart_address(page_);
        // The address is published before the picture is fetched, so a chart window opened
        // meanwhile reads this week's address.
        write([&] { environment_.chart_address.set(address); });
        std::string bytes =
            picture_or_nothing(environment_.web.bytes(address, held_.stop.get_token()));
        // A stopped load leaves the thumbnail as it was.
        if (!stopped()) {
            write([&] { controls_.图片框_变化图缩.show_image(std::move(bytes)); });
        }
    }

    bool stopped() const { return held_.stop.stop_requested(); }

  private:
    template <class Write>
    void write(Write&& write) {
        // Every write of a load goes through its turns with the same Held, so the turn decides
        // what reaches the controls.
        turns_.write(held_, std::forward<Write>(write));
    }

    const RankingControls& controls_;
    RankingTurns& turns_;
    const RankingTurns::Held& held_;
    const RankingLoadEnvironment& environment_;
    // Its destruction, when the load ends, unregisters the callback from the worker's stop.
    std::stop_callback<RequestStop> worker_link_;
    std::string page_;
};

}  // namespace

RankingTurns::Held RankingTurns::begin() {
    // The previous load's stop is requested before a fresh source replaces it, so that load's
    // reads end early.
    newest_.request_stop();
    newest_ = std::stop_source();
    // The Held carries a copy of the new source, which shares its stop state with newest_.
    return {turns_.begin(), newest_};
}

std::string current_rankings_address(std::string_view ranking_host) {
    return std::string(ranking_host) + std::string(kCurrentWeekPath);
}

bool is_refused_week(std::string_view address, std::string_view ranking_host) {
    // The host plus kKeptOldWeekPath passes. Another 2013rich address, such as host +
    // "/ntgame/Tovana/2013rich/0101-0107.htm", is refused. An address without 2013rich always
    // passes.
    return contains_text(address, "2013rich") &&
           !contains_text(address, std::string(ranking_host) + std::string(kKeptOldWeekPath));
}

RankingTurns::Held begin_current_rankings(const RankingControls& controls, RankingTurns& turns) {
    RankingTurns::Held held = turns.begin();
    // The past-week lists and the past-week label are emptied under the new turn before the worker
    // reads anything.
    turns.write(held, [&] {
        controls.列表框_历史排行_显.clear();
        controls.列表框_历史排行_隐.clear();
        controls.标签_历史排行.set_caption("");
    });
    return held;
}

void load_current_rankings(const RankingControls& controls, RankingTurns& turns,
                           const RankingTurns::Held& held,
                           const RankingLoadEnvironment& environment) {
    RankingLoad load(controls, turns, held, environment);
    // A stopped or overtaken read ends the load before any write.
    if (!load.read_page(current_rankings_address(environment.ranking_host))) {
        return;
    }
    // The current week writes its label, lists and past weeks first; the picture comes last
    // because it needs a second request.
    load.week_label();
    load.fill_ranking_lists();
    load.fill_past_weeks();
    load.chart_title();
    load.chart_picture();
}

PastWeekLoad begin_past_rankings(const RankingControls& controls, RankingTurns& turns) {
    PastWeekLoad load{turns.begin(), {}, {}};
    turns.write(load.held, [&] {
        // The shown and hidden lists share indexes, so the chosen label's row in the hidden list
        // holds its address.
        const int chosen = controls.列表框_历史排行_显.selected();
        controls.列表框_历史排行_隐.select(chosen);
        load.label = controls.列表框_历史排行_显.item(chosen);
        load.address = controls.列表框_历史排行_隐.item(chosen);
        controls.标签_历史排行.set_caption(load.label);
    });
    return load;
}

void load_past_rankings(const RankingControls& controls, RankingTurns& turns,
                        const PastWeekLoad& past, const RankingLoadEnvironment& environment) {
    if (is_refused_week(past.address, environment.ranking_host)) {
        // The message appears only if no newer load has begun since this one.
        if (turns.is_newest(past.held)) {
            environment.desktop.message_box({GBK("抱歉，2013年数据无法查询！"),
                                             GBK("Tovana小助手 提醒您！"), ui::MessageButtons::ok,
                                             ui::MessageIcon::none});
        }
        return;
    }
    RankingLoad load(controls, turns, past.held, environment);
    if (!load.read_page(past.address)) {
        return;
    }
    // A past week starts with its chart, empties the past-week lists, then refills them from that
    // page.
    load.chart_picture();
    load.chart_title();
    load.week_label();
    load.empty_past_weeks();
    load.fill_ranking_lists();
    load.fill_past_weeks();
}

}  // namespace quvolo
