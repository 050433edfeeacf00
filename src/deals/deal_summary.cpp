/*
 * Fills the deal tab's summary from its price and unit-price lists, and keeps a snapshot of the
 * deal list and its figures. summarize_deals sums each list as text before sorting it, then reads
 * the lowest and highest values from the sorted ends. save_deal_snapshot copies the list and
 * figure captions aside, and restore_deal_query copies them back once the crawl state reports
 * finished.
 */
#include "deals/deal_summary.h"

#include "deals/sort_list_view.h"
#include "text/gbk_literal.h"
#include "text/numbers.h"

namespace quvolo {
namespace {

constexpr int kAveragePlaces = 3;

std::string first_value(const ui::ReportList& values) {
    return values.cell(0, 0);
}

// Read after an ascending sort, the last row holds the highest value.
std::string last_value(const ui::ReportList& values) {
    return values.cell(values.row_count() - 1, 0);
}

std::string target_names(const DealChoiceLists& choices) {
    return choices.games.shown_choice() + " >> " + choices.areas.shown_choice() + " >> " +
           choices.servers.shown_choice() + " >> " + choices.types.shown_choice();
}

}  // namespace

std::string average_of_sum(const std::string& sum, int count) {
    // A zero count gives empty text instead of dividing. A sum of "10" over 3 gives 3.333.
    if (count == 0) {
        return {};
    }
    return number_to_text(round_to(text_to_number(sum) / count, kAveragePlaces));
}

std::string running_sum(const ui::ReportList& values) {
    std::string sum;
    values.read_column(0, [&sum](std::string_view value) {
        sum = number_to_text(text_to_number(sum) + text_to_number(value));
    });
    return sum;
}

void summarize_deals(std::string_view count_text, ui::ReportList& prices, ui::ReportList& units,
                     const DealSummaryControls& controls) {
    const DealFigureLabels& figures = controls.figures;
    figures.标签_交易笔数.set_caption(count_text);

    // The sum is taken before the sort because the text rounding at each addition makes the sum
    // depend on row order.
    const std::string price_sum = running_sum(prices);
    sort_list_view(prices, 0, SortType::number);
    figures.标签_最低价.set_caption(first_value(prices));
    figures.标签_最高价.set_caption(last_value(prices));

    const std::string unit_sum = running_sum(units);
    sort_list_view(units, 0, SortType::number);
    figures.标签_交易总金额.set_caption(price_sum + GBK(" 元"));
    // The average divides the unit-price sum by the number of unit-price rows, not by the footer's
    // count.
    figures.标签_平均单价.set_caption(average_of_sum(unit_sum, units.row_count()));
    figures.标签_最低单价.set_caption(first_value(units));
    figures.标签_最高单价.set_caption(last_value(units));

    controls.status.label.set_caption(GBK("查询完毕！"));
    controls.status.status_bar.set_part(
        0, target_names(controls.choices) + "   " + figures.标签_交易笔数.caption() +
               GBK(" 定单     统计交易额为：  ") + price_sum + GBK("  元"));
}

void copy_list_rows(const ui::ReportList& source, ui::ReportList& destination) {
    // Destination's rows come first, then source's, and the list is replaced in one call. The
    // selected row index is restored afterwards.
    std::vector<ui::SharedRow> rows = destination.shared_rows();
    std::vector<ui::SharedRow> added = source.shared_rows();
    // An empty source leaves destination untouched, selection included.
    if (added.empty()) {
        return;
    }
    rows.insert(rows.end(), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
    const int selected = destination.selected_row();
    destination.replace_shared_rows(std::move(rows));
    if (selected >= 0) {
        destination.select_row(selected);
    }
}

void save_deal_snapshot(const DealSnapshotControls& controls) {
    // The copy is cleared first so it holds only the current rows, rather than adding them to an
    // earlier snapshot.
    controls.成交信息复制.clear();
    copy_list_rows(controls.成交信息, controls.成交信息复制);
    for_each_deal_figure(controls.figures, controls.holders,
                         [](const DealFigureNames&, ui::Label& figure, ui::Label& holder) {
                             holder.set_caption(figure.caption());
                         });
}

void restore_deal_query(const DealSnapshotControls& controls, const DealCrawlState& state,
                        ui::Desktop& desktop) {
    // Until the crawl state reports finished, nothing is restored and a warning is shown.
    if (!state.finished.load()) {
        desktop.message_box({GBK("请等成交信息获取完毕后再查找！"), GBK("警告"),
                             ui::MessageButtons::ok, ui::MessageIcon::exclamation});
        return;
    }
    controls.成交信息.clear();
    copy_list_rows(controls.成交信息复制, controls.成交信息);
    for_each_deal_figure(controls.figures, controls.holders,
                         [](const DealFigureNames&, ui::Label& figure, ui::Label& holder) {
                             figure.set_caption(holder.caption());
                         });
}

}  // namespace quvolo
