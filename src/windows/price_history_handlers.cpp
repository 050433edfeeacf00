/*
 * Handles the price-history window's events. Creating the window, choosing a day window and
 * changing the target all end in read(), which reads the history's figures on a worker and hands
 * each control write to reads_ under its own turn. Table, summary label, chart and status line are
 * always written together, by show_figures or show_nothing.
 */
#include "windows/price_history_handlers.h"

#include "history/day_number.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"
#include "windows/price_history_rows.h"

namespace quvolo {
namespace {

constexpr int kFirstChoice = 1;  // 近30日

// No selection (-1) or an index past the table falls back to 30 days, the choice made at creation.
int chosen_days(const ui::ListBox& days) {
    const int at = days.selected();
    return at >= 0 && at < static_cast<int>(std::size(kHistoryWindowDays))
               ? kHistoryWindowDays[at]
               : kHistoryWindowDays[kFirstChoice];
}

// Empties table, summary and chart together, so none of them keeps an earlier read's figures
// beside the new status.
void show_nothing(PriceHistoryControls& c, const std::string& status) {
    c.超级列表框_价格走势.clear();
    c.标签_区间统计.set_caption("");
    c.图表_价格走势.show({});
    c.标签_状态.set_caption(status);
}

// The chart spans the chosen days ending today: with days 7 and today 100, first_day is 94 and
// last_day 100, so days without deals still take their place.
void show_figures(PriceHistoryControls& c, const history::HistoryFigures& figures, int days,
                  history::DayNumber today) {
    c.超级列表框_价格走势.replace_rows(history_table_rows(figures));
    c.标签_区间统计.set_caption(window_figures_text(figures.window));
    c.图表_价格走势.show({figures, today - days + 1, today});
    c.标签_状态.set_caption(
        figures.days.empty()
            ? GBK("近") + std::to_string(days) +
                  GBK("日没有成交记录：先查询这个目标的成交信息，价格历史会记下每一笔")
            : GBK("读取完毕"));
}

}  // namespace

PriceHistoryHandlers::PriceHistoryHandlers(PriceHistoryControls& controls,
                                           const PriceHistoryTarget& target,
                                           PriceHistoryServices services)
    : controls_(controls), target_(target), services_(std::move(services)) {}

void PriceHistoryHandlers::window_created() {
    controls_.组合框_天数.select(kFirstChoice);
    read();
}

void PriceHistoryHandlers::days_chosen() {
    read();
}

void PriceHistoryHandlers::target_changed() {
    read();
}

std::string PriceHistoryHandlers::window_title() const {
    return GBK("价格走势 - ") + history_target_text(target_.get(), ">>");
}

// The turn is taken first, so the history-off message and the reading notice also belong to this
// read.
void PriceHistoryHandlers::read() {
    const std::uint64_t turn = reads_.begin();
    if (!services_.history) {
        reads_.write(turn, [this] {
            show_nothing(controls_,
                         GBK("价格历史已关闭（config.ini [history] enabled=0），没有可显示的记录"));
        });
        return;
    }
    // Target, days and today are taken here on the window's thread and captured by value, so the
    // worker reads neither the controls nor the clock.
    const history::Target target = target_.get();
    const int days = chosen_days(controls_.组合框_天数);
    const DateTime now = services_.clock.now();
    const history::DayNumber today = history::day_number(now.year, now.month, now.day);
    reads_.write(turn, [this] { controls_.标签_状态.set_caption(GBK("正在读取价格历史......")); });
    services_.tasks.run_on_worker([this, turn, target, days, today](std::stop_token stop) {
        std::string error;
        const auto figures = services_.history->figures(target, days, today, error);
        // A stopped read writes nothing to the controls.
        if (stop.stop_requested()) {
            return;
        }
        reads_.write(turn, [&] {
            if (figures) {
                show_figures(controls_, *figures, days, today);
            } else {
                // The history's error text is UTF-8; the status line shows it in GBK.
                show_nothing(controls_, GBK("价格历史读取失败：") + utf8_to_gbk(error));
            }
        });
    });
}

ListExport PriceHistoryHandlers::list_export(const DateTime& now) const {
    // Columns 0 to 7 are the table's eight columns; the name carries the target joined by ">>" as
    // in the title.
    return {.list = controls_.超级列表框_价格走势,
            .columns = {0, 1, 2, 3, 4, 5, 6, 7},
            .suggested_name = suggested_export_name(GBK("价格走势-"),
                                                    history_target_text(target_.get(), ">>"), now),
            .sheet_name = services_.sheet_name};
}

void PriceHistoryHandlers::export_clicked() {
    run_list_export(list_export(services_.clock.now()),
                    {services_.desktop, controls_.分组框2, controls_.进度条1});
}

}  // namespace quvolo
