#include "deals/crawl_deals.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "deals/deal_history.h"
#include "deals/deal_page.h"
#include "deals/deal_summary.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

constexpr std::chrono::milliseconds kPauseAfterPage{1000};

class BusyRelease {
  public:
    explicit BusyRelease(DealCrawlState& state) : state_(state) {}
    ~BusyRelease() { state_.busy = false; }
    BusyRelease(const BusyRelease&) = delete;
    BusyRelease& operator=(const BusyRelease&) = delete;

  private:
    DealCrawlState& state_;
};

std::string query_target(const DealChoiceLists& choices) {
    return choices.games.shown_choice() + ">>" + choices.areas.shown_choice() + ">>" +
           choices.servers.shown_choice() + ">>" + choices.types.shown_choice();
}

// Each value goes in as the second row, so the first deal's value stays on top and the others
// follow from the latest back: the rows insert_row(1, value) would leave, one value after the
// other, written at once.
void insert_values(ui::ReportList& values, const std::vector<std::string>& texts) {
    auto next = texts.begin();
    if (next != texts.end() && values.row_count() == 0) {
        values.insert_rows(0, {ui::ReportRow{*next++}});
    }
    std::vector<ui::ReportRow> rows;
    rows.reserve(static_cast<std::size_t>(texts.end() - next));
    for (auto text = texts.rbegin(); text.base() != next; ++text) {
        rows.push_back(ui::ReportRow{*text});
    }
    values.insert_rows(1, std::move(rows));
}

// Puts one page's deals on top of the list, the page's first deal on top numbered offset +
// count, down to offset + 1, and each deal's price and unit-price values into the value lists.
// Each page's rows are written whole, in one write: the lists then hold what filling the cells
// one field at a time over the page leaves, at a fraction of the cost.
void add_page_rows(const std::vector<DealCells>& deals, std::int64_t offset,
                   const DealCrawlControls& controls) {
    const std::vector<DealField>& fields = deal_field_passes();
    const auto count = static_cast<std::int64_t>(deals.size());
    std::vector<ui::ReportRow> rows;
    std::vector<std::string> unit_prices;
    std::vector<std::string> prices;
    rows.reserve(deals.size());
    std::array<std::string_view, kDealRowColumns> cells{};
    for (std::size_t j = 0; j < deals.size(); ++j) {
        const std::string number = std::to_string(offset + count - static_cast<std::int64_t>(j));
        cells[0] = number;
        for (std::size_t pass = 0; pass < fields.size(); ++pass) {
            const std::string_view cell = deals[j][pass];
            cells[static_cast<std::size_t>(fields[pass].column)] = cell;
            if (fields[pass].column == kDealUnitPriceColumn) {
                unit_prices.push_back(unit_price_value(cell));
            } else if (fields[pass].column == kDealPriceColumn) {
                prices.push_back(price_value(cell));
            }
        }
        rows.emplace_back(std::span<const std::string_view>(cells));
    }
    controls.成交信息.insert_rows(0, std::move(rows));
    insert_values(controls.单价_隐, unit_prices);
    insert_values(controls.总合_隐, prices);
}

}  // namespace

std::string query_finished_text(int failed_pages, bool over_budget, std::int64_t rows) {
    std::string text = GBK("查询完毕！");
    if (failed_pages > 0) {
        text += GBK("（") + std::to_string(failed_pages) + GBK(" 页读取失败，结果不完整）");
    }
    if (over_budget) {
        text += GBK("（结果超过 ") + std::to_string(ui::kCrawlBudgetMiB) + GBK(" MiB，只保留前 ") +
                std::to_string(rows) + GBK(" 笔）");
    }
    return text;
}

void crawl_deals(const DealCrawlControls& controls, DealCrawlState& state,
                 const DealCrawlEnvironment& environment) {
    const BusyRelease release(state);
    state.finished = false;
    state.failed_pages = 0;
    const std::stop_token& stop = environment.stop;
    const DealChoiceLists& choices = controls.choices;

    controls.查询目标.set_caption(query_target(choices));
    controls.status.show(GBK("正在查询，请等待....."));
    DealQueryIds ids;
    ids.server = choices.servers.chosen_id_or_all();
    ids.type = choices.types.chosen_id_or_all();
    if (choices.games.hidden.selected() < 0) {
        environment.desktop.message_box({GBK("请选择你们要查询的游戏！"), GBK("警告"),
                                         ui::MessageButtons::ok, ui::MessageIcon::exclamation});
        return;
    }
    ids.game = choices.games.hidden.item(choices.games.hidden.selected());
    ids.area = choices.areas.chosen_id_or_all();

    controls.成交信息.clear();
    controls.总合_隐.clear();
    controls.单价_隐.clear();
    if (stop.stop_requested()) {
        return;
    }
    const std::string trading_host = environment.trading_host;
    std::string page = environment.read_page(deal_list_address(trading_host, ids, 1), stop);
    if (stop.stop_requested()) {
        return;
    }
    int failed_pages = deal_page_read(page) ? 0 : 1;
    const std::int64_t pages = deal_page_count(page);
    std::int64_t offset = 0;
    ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
    const bool ask_ahead = environment.start_page && !environment.pacer.pauses_take_time();
    ui::PendingPage next_page;
    for (std::int64_t p = 1; p <= pages && !budget.spent(); ++p) {
        // A single page is used as first read; with more, page 1 is read again in the loop.
        if (pages != 1) {
            page = next_page ? std::exchange(next_page, {})()
                             : environment.read_page(deal_list_address(trading_host, ids, p), stop);
            if (stop.stop_requested()) {
                return;
            }
            failed_pages += deal_page_read(page) ? 0 : 1;
        }
        // Unless this page's deals might end the crawl by overrunning the budget, which would
        // leave the request in vain.
        if (ask_ahead && p < pages && budget.has_room(most_budget_of_deals(page))) {
            next_page = environment.start_page(deal_list_address(trading_host, ids, p + 1), stop);
        }
        const std::vector<DealCells> deals = cut_deals(deal_pieces(page), budget);
        add_page_rows(deals, offset, controls);
        if (environment.history) {
            environment.history->record_deals(deal_records(deals, ids));
        }
        offset += static_cast<std::int64_t>(deals.size());
        if (!environment.pacer.pause(kPauseAfterPage, stop)) {
            return;
        }
    }
    state.failed_pages = failed_pages;

    summarize_deals(deal_count_text(page) + GBK(" 笔"), controls.总合_隐, controls.单价_隐,
                    controls.summary());
    save_deal_snapshot(controls.snapshot());
    state.finished = true;
    controls.status.show(query_finished_text(failed_pages, budget.spent(), offset));
    controls.status.status_bar.set_part(2, date_time_text(environment.now()));
}

}  // namespace quvolo
