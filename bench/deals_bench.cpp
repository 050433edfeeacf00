#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>

#include "app/deal_tab_handlers.h"
#include "app/main_window_controls.h"
#include "deals/crawl_deals.h"
#include "deals/deal_page.h"
#include "deals/sort_list_view.h"
#include "hundred_page_game.h"
#include "net/curl_web_source.h"
#include "selection/page_reader.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"

namespace quvolo {
namespace {

// The crawl's page addresses in the order it reads them, and the rows it made.
struct CrawlRun {
    std::vector<std::string> addresses;
    int rows = 0;
};

// `start`, when given, sends each next page's request while the crawl works, as the program does.
CrawlRun crawl_once(const HundredPageGame& game, const PageReader& reader,
                    const PageStarter& start = {}) {
    ui::ScriptedDesktop desktop;
    ui::ScaledPacer pacer(0);
    auto controls = std::make_unique<MainWindowControls>();
    controls->deal.游戏列表_游戏名_显.append("game");
    controls->deal.游戏列表_游戏名_编号.append(game.game_id);
    controls->deal.游戏列表_游戏名_显.select(0);
    controls->deal.游戏列表_游戏名_编号.select(0);
    DealCrawlState crawl_state;
    crawl_state.claim();
    CrawlRun run;
    const PageReader recording = [&](const std::string& address, std::stop_token stop) {
        run.addresses.push_back(address);
        return reader(address, std::move(stop));
    };
    PageStarter recording_start;
    if (start) {
        recording_start = [&](const std::string& address, std::stop_token stop) {
            run.addresses.push_back(address);
            return start(address, std::move(stop));
        };
    }
    DealCrawlEnvironment environment{game.demo->base_url(), recording, desktop, pacer, {}};
    environment.start_page = recording_start;
    crawl_deals(deal_crawl_controls(*controls), crawl_state, environment);
    run.rows = controls->deal.成交信息.row_count();
    return run;
}

// One demo marketplace and its hundred-page game for every benchmark; null, with the benchmark
// skipped, when the demo has no such game.
const HundredPageGame* shared_game(benchmark::State& state) {
    static const HundredPageGame game = find_hundred_page_game();
    if (game.pages == 0) {
        state.SkipWithError("no game of the demo has 100 pages of deals");
        return nullptr;
    }
    return &game;
}

// The crawl as the program makes it with no pauses: through its own web source, each next
// page asked for while the crawl cuts and writes the one before.
class ProgramCrawl {
  public:
    CrawlRun run(const HundredPageGame& game) const { return crawl_once(game, reader_, start_); }

  private:
    CurlWebSource web_;
    PageReader reader_ = pages_of(web_);
    PageStarter start_ = page_starts_of(web_);
};

// The whole crawl of about 100 pages of 80 deals against the demo marketplace, on in-memory
// controls: every page read over loopback, cut and written, then summarized and copied for
// the day filter.
void crawl_hundred_pages(benchmark::State& state) {
    const HundredPageGame* game = shared_game(state);
    if (game == nullptr) {
        return;
    }
    const ProgramCrawl crawl;
    CrawlRun run;
    for (auto _ : state) {
        run = crawl.run(*game);
    }
    state.counters["pages"] = static_cast<double>(run.addresses.size());
    state.counters["rows"] = run.rows;
}
BENCHMARK(crawl_hundred_pages)->Unit(benchmark::kMillisecond)->UseRealTime();

std::size_t discard_body(char*, std::size_t, std::size_t size, void*) {
    return size;
}

// The crawl's requests made again and again by read(address), nothing cut or written.
template <class Read>
void read_the_crawls_addresses(benchmark::State& state, Read read) {
    const HundredPageGame* game = shared_game(state);
    if (game == nullptr) {
        return;
    }
    CurlWebSource web;
    const std::vector<std::string> addresses = crawl_once(*game, pages_of(web)).addresses;
    for (auto _ : state) {
        for (const std::string& address : addresses) {
            read(address);
        }
    }
    state.counters["pages"] = static_cast<double>(addresses.size());
}

// The very same requests in a row on one reused libcurl handle, bodies dropped: the crawl's
// baseline.
class RawRequests {
  public:
    RawRequests() { curl_easy_setopt(easy_.get(), CURLOPT_WRITEFUNCTION, discard_body); }
    void read(const std::string& address) {
        curl_easy_setopt(easy_.get(), CURLOPT_URL, address.c_str());
        curl_easy_perform(easy_.get());
    }

  private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

void raw_requests_of_the_crawl(benchmark::State& state) {
    RawRequests raw;
    read_the_crawls_addresses(state, [&raw](const std::string& address) { raw.read(address); });
}
BENCHMARK(raw_requests_of_the_crawl)->Unit(benchmark::kMillisecond)->UseRealTime();

// The crawl and its baseline in turns, so that a slow spell of the machine weighs on both
// alike: their mean times and the ratio of the two.
void crawl_against_raw_requests(benchmark::State& state) {
    const HundredPageGame* game = shared_game(state);
    if (game == nullptr) {
        return;
    }
    const ProgramCrawl crawl;
    const std::vector<std::string> addresses = crawl.run(*game).addresses;
    RawRequests raw;
    using Clock = std::chrono::steady_clock;
    Clock::duration crawling{};
    Clock::duration requesting{};
    for (auto _ : state) {
        const auto crawl_start = Clock::now();
        crawl.run(*game);
        const auto requests_start = Clock::now();
        for (const std::string& address : addresses) {
            raw.read(address);
        }
        crawling += requests_start - crawl_start;
        requesting += Clock::now() - requests_start;
    }
    const auto mean_ms = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["crawl_ms"] = mean_ms(crawling);
    state.counters["raw_ms"] = mean_ms(requesting);
    state.counters["ratio"] = mean_ms(crawling) / mean_ms(requesting);
}
BENCHMARK(crawl_against_raw_requests)->Unit(benchmark::kMillisecond)->UseRealTime();

// Between the two: the same requests through the program's own web source, bodies kept, so
// the crawl's cost splits into reading and the rest.
void web_source_reads_of_the_crawl(benchmark::State& state) {
    CurlWebSource web;
    read_the_crawls_addresses(state, [&web](const std::string& address) {
        benchmark::DoNotOptimize(web.page(address, {}));
    });
}
BENCHMARK(web_source_reads_of_the_crawl)->Unit(benchmark::kMillisecond)->UseRealTime();

// The crawl's own work: the same pages, read beforehand and handed over from memory, cut,
// written, summarized and copied, so that the crawl's cost beyond its reads stands alone.
void crawl_hundred_pages_read_beforehand(benchmark::State& state) {
    const HundredPageGame* game = shared_game(state);
    if (game == nullptr) {
        return;
    }
    CurlWebSource web;
    std::map<std::string, std::string> pages;
    for (const std::string& address : crawl_once(*game, pages_of(web)).addresses) {
        pages.try_emplace(address, web.page(address, {}));
    }
    const PageReader from_memory = [&pages](const std::string& address, std::stop_token) {
        return pages.at(address);
    };
    CrawlRun run;
    for (auto _ : state) {
        run = crawl_once(*game, from_memory);
    }
    state.counters["rows"] = run.rows;
}
BENCHMARK(crawl_hundred_pages_read_beforehand)->Unit(benchmark::kMillisecond);

// What the crawl does with one page of 80 deals between reading it and writing its rows.
void cut_a_deal_page(benchmark::State& state) {
    const HundredPageGame* game = shared_game(state);
    if (game == nullptr) {
        return;
    }
    const std::string page =
        fetch_page(deal_list_address(game->demo->base_url(), {game->game_id}, 2));
    std::size_t deals = 0;
    for (auto _ : state) {
        ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
        deals = cut_deals(deal_pieces(page), budget).size();
        benchmark::DoNotOptimize(deal_page_read(page));
    }
    state.counters["deals"] = static_cast<double>(deals);
}
BENCHMARK(cut_a_deal_page)->Unit(benchmark::kMicrosecond);

// 100,000 deal rows: many equal prices, thousands separators.
std::vector<ui::ReportRow> hundred_thousand_deal_rows() {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> price(1, 20000);
    std::vector<ui::ReportRow> rows;
    for (int row = 0; row < 100000; ++row) {
        const int yuan = price(random);
        std::string text = std::to_string(yuan);
        if (yuan >= 1000) {
            text.insert(text.size() - 3, ",");
        }
        rows.push_back({std::to_string(100000 - row), "name", "place", "type", text + ".50", "1",
                        "25-05-13 10:00:00", "http://t/detail"});
    }
    return rows;
}

constexpr int kPriceColumn = 4;

// The deal list sorted by its price column, with the exact placement of ties.
void sort_hundred_thousand_rows(benchmark::State& state) {
    MainWindowControls controls;
    ui::ReportList& deals = controls.deal.成交信息;
    const std::vector<ui::ReportRow> rows = hundred_thousand_deal_rows();
    for (auto _ : state) {
        state.PauseTiming();
        deals.replace_rows(rows);
        state.ResumeTiming();
        sort_list_view(deals, kPriceColumn, SortType::number);
    }
}
BENCHMARK(sort_hundred_thousand_rows)->Unit(benchmark::kMillisecond);

// Its baseline: std::stable_sort of the same prices, already read as numbers.
void stable_sort_hundred_thousand_prices(benchmark::State& state) {
    std::vector<double> prices;
    for (const ui::ReportRow& row : hundred_thousand_deal_rows()) {
        prices.push_back(sort_number(row.cell(kPriceColumn)));
    }
    std::vector<double> keys;
    for (auto _ : state) {
        state.PauseTiming();
        keys = prices;
        state.ResumeTiming();
        std::stable_sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
    }
}
BENCHMARK(stable_sort_hundred_thousand_prices)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quvolo
