/*
 * Measures one game's trade volume from the trading host's paged deal lists. The address helpers
 * build a first-page address plus a head and tail to put around a page number. measure_game_volume
 * reads the first page for its page count and readability, then reads each page through
 * TimedReader, which times and counts requests and gives up once the run stops. Each page's prices
 * are appended to the working list, its deals are recorded in the history when there is one, and a
 * pause follows. The prices' running sum then decides whether the game traded, had no deals or
 * could not be read.
 */
#include "windows/game_volume.h"

#include <algorithm>
#include <optional>

#include "deals/deal_history.h"
#include "deals/deal_page.h"
#include "deals/deal_summary.h"
#include "text/text_between.h"

namespace quvolo {
namespace {

constexpr std::string_view kDealListPath = "/list/viewlastestdeallist.aspx";
constexpr std::string_view kConsignmentDealListPath = "/list/ViewLastestDealList.aspx";

// The query ends with "&pg=" so that the page number can follow directly.
std::string query_head(std::string_view kind, std::string_view game, std::string_view sort) {
    return "?ts=" + std::string(kind) + "&offerid=&gm=" + std::string(game) +
           "&raceid=-1&ga=-1&gs=-1&bt=-1&sort=" + std::string(sort) + "&section=-1_-1&pg=";
}

const DealField& price_field() {
    // The price field is looked up once; the static reference is initialised thread-safely on the
    // first call.
    static const DealField& field =
        *std::ranges::find(deal_field_passes(), kDealPriceColumn, &DealField::column);
    return field;
}

// Each deal's price, thousands commas removed; a deal without one gives empty text.
void add_prices(std::string_view page, ui::ReportList& working) {
    const DealField& field = price_field();
    for (const std::string_view piece : deal_pieces(page)) {
        // Position -1 appends, so the prices keep their page order.
        working.insert_row(-1, price_value(view_between(piece, field.left, field.right)));
    }
}

void record_page_deals(std::string_view page, const std::string& game,
                       history::HistoryRecorder* recorder) {
    if (!recorder) {
        return;
    }
    // The working list keeps prices only; this cut is the history's alone.
    ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
    DealQueryIds ids;
    ids.game = game;
    recorder->record_deals(deal_records(cut_deals(deal_pieces(page), budget), ids));
}

class TimedReader {
  public:
    TimedReader(const VolumeScanContext& context, GameVolume& volume)
        : context_(context), volume_(volume) {}

    // The page, or nothing once the run is stopped (a request in flight is given up).
    std::optional<std::string> read(const std::string& address) {
        // The check comes before sending, so a stopped run makes no request.
        if (!context_.run.proceed()) {
            return std::nullopt;
        }
        const auto start = std::chrono::steady_clock::now();
        std::string page = context_.web.page(address, context_.run.stop_token());
        // The time and count include requests that failed or were stopped.
        volume_.request_time += std::chrono::steady_clock::now() - start;
        ++volume_.requests;
        // A page whose read finished while the run was stopping is dropped, even though it
        // arrived.
        if (context_.run.stopped()) {
            return std::nullopt;
        }
        return page;
    }

  private:
    const VolumeScanContext& context_;
    GameVolume& volume_;
};

// The pages, requests and time counted so far are kept.
GameVolume stopped(GameVolume volume) {
    volume.outcome = GameVolume::Outcome::stopped;
    return volume;
}

}  // namespace

std::string GameVolumeAddresses::later_page(std::int64_t page) const {
    // For example, the all-volumes addresses give page 3 as the deal-list path with sort=-1, then
    // "3&ps=80" after "&pg=".
    return later_page_head + std::to_string(page) + later_page_tail;
}

GameVolumeAddresses all_volumes_addresses(std::string_view trading_host, std::string_view game) {
    const std::string path = std::string(trading_host) + std::string(kDealListPath);
    return {path + query_head("-1", game, "LastRefresh_DESC") + "1&ps=80",
            path + query_head("-1", game, "-1"), "&ps=80", std::string(game)};
}

GameVolumeAddresses test_list_addresses(std::string_view trading_host, std::string_view game) {
    const std::string host(trading_host);
    // The first page comes from the consignment list and the later pages from the general deal
    // list sorted by last refresh.
    return {host + std::string(kConsignmentDealListPath) + query_head("consignment", game, "-1") +
                "1&ps=80",
            host + std::string(kDealListPath) + query_head("-1", game, "LastRefresh_DESC"),
            "&ps=80", std::string(game)};
}

GameVolume measure_game_volume(const GameVolumeAddresses& addresses, ui::ReportList& working,
                               const VolumeScanContext& context) {
    GameVolume volume;
    TimedReader reader(context, volume);
    // A stop here returns before working is cleared, so the list is left untouched.
    std::optional<std::string> page = reader.read(addresses.first_page);
    if (!page) {
        return stopped(volume);
    }
    // A failed request, an error page or a page cut short has no pager; a page without deals
    // has one that counts none.
    bool unreadable = !deal_page_read(*page);
    const std::int64_t pages = deal_page_count(*page);
    working.clear();
    // With one page, the first page is reused. With more, page 1 is requested again through the
    // later-page address, so three pages take four requests and three pauses. A page count below
    // one skips the loop and leaves working empty.
    for (std::int64_t j = 1; j <= pages; ++j) {
        if (pages != 1) {
            page = reader.read(addresses.later_page(j));
            if (!page) {
                return stopped(volume);
            }
            // One unreadable page marks the whole scan, but reading goes on, so every page is
            // still counted.
            unreadable = unreadable || !deal_page_read(*page);
        }
        add_prices(*page, working);
        record_page_deals(*page, addresses.game, context.history);
        ++volume.pages;
        // The pause follows every page, the last one included.
        if (!context.run.wait(context.pacer, kPauseAfterVolumePage)) {
            return stopped(volume);
        }
    }
    if (unreadable) {
        volume.outcome = GameVolume::Outcome::unreadable;
        return volume;
    }
    std::string total = running_sum(working);
    // A total of "0", like an empty one, means no deal added a price.
    if (total.empty() || total == "0") {
        volume.outcome = GameVolume::Outcome::no_deals;
        return volume;
    }
    volume.outcome = GameVolume::Outcome::traded;
    volume.total = std::move(total);
    // The count text is taken from the last page read.
    volume.count = deal_count_text(*page);
    return volume;
}

}  // namespace quvolo
