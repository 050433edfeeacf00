#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <random>

#include "deals/deal_history.h"
#include "history/day_number.h"
#include "history/history_recorder.h"
#include "history/history_store.h"
#include "text/codepage.h"

namespace quvolo {
namespace {

constexpr int kCrawlPages = 114;
constexpr int kDealsPerPage = 79;  // 9,006 deals

std::filesystem::path bench_file(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (name + "-" + std::to_string(::getpid()) + ".sqlite");
}

void remove_history(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
}

// The time cell of the n-th deal of a crawl: newest first, 40 s apart (about 2,000 a day).
std::string deal_time(int n) {
    const int seconds = 86400 * 14 - 1 - 40 * n;
    char text[32];
    std::snprintf(text, sizeof text, "25-05-%02d %02d:%02d:%02d", seconds / 86400 + 1,
                  seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

// A crawl's pages of cut deals (GBK cells in the crawl's pass order) as the demo's pages give
// them: title, address (an order number of no order), unit price, place, type, price, time.
// The cells view the texts kept beside them, as a crawl's view its page.
struct CutPages {
    std::deque<std::vector<std::string>> texts;
    std::vector<std::vector<DealCells>> pages;
};

CutPages crawl_pages(int run) {
    std::mt19937 random(7 + run);
    CutPages cut;
    cut.pages.resize(kCrawlPages);
    int n = 0;
    for (auto& page : cut.pages) {
        for (int d = 0; d < kDealsPerPage; ++d, ++n) {
            const int cents = 1000 + static_cast<int>(random() % 500000);
            const std::string price =
                std::to_string(cents / 100) + "." + std::to_string(cents % 100);
            const std::vector<std::string>& texts = cut.texts.emplace_back(std::vector<std::string>{
                utf8_to_gbk("【秒发】500000游戏币 安全放心"),
                "http://127.0.0.1:8901/detail/1030/" + std::to_string(run) +
                    std::to_string(random()) + ".shtml",
                "0.00" + std::to_string(cents % 97 + 10) + utf8_to_gbk("元/万金"),
                utf8_to_gbk("暗黑破坏神3/华南区/龙城"), utf8_to_gbk("游戏币"), price,
                deal_time(n)});
            page.emplace_back(texts.begin(), texts.end());
        }
    }
    return cut;
}

// What a crawl's thread pays for the history: each page's deals made into records and pushed
// onto the recorder's queue (the writer here takes them and does nothing).
class DroppingWriter : public history::HistoryWriter {
  public:
    bool write_deals(const std::vector<history::DealRecord>&, std::string&) override {
        return true;
    }
    bool write_offers(const history::OfferSnapshot&, std::string&) override { return true; }
};

void crawl_thread_cost_of_a_114_page_crawl(benchmark::State& state) {
    const CutPages cut = crawl_pages(0);
    DroppingWriter writer;
    history::HistoryRecorder recorder(writer, nullptr);
    DealQueryIds ids;
    ids.game = "1030";
    for (auto _ : state) {
        for (const auto& page : cut.pages) {
            recorder.record_deals(deal_records(page, ids));
        }
        state.PauseTiming();
        recorder.flush();
        state.ResumeTiming();
    }
}
BENCHMARK(crawl_thread_cost_of_a_114_page_crawl)->Unit(benchmark::kMillisecond);

// A crawl's pages as records, each run's deals new to the history.
std::vector<std::vector<history::DealRecord>> crawl_records(int run) {
    DealQueryIds ids;
    ids.game = "1030";
    std::vector<std::vector<history::DealRecord>> batches;
    const CutPages cut = crawl_pages(run);
    for (const auto& page : cut.pages) {
        batches.push_back(deal_records(page, ids));
    }
    return batches;
}

// The worker's part of a crawl whose pages come a second apart: each page written into a
// history of earlier crawls in a transaction of its own.
void worker_writes_a_114_page_crawl_a_page_at_a_time(benchmark::State& state) {
    const std::filesystem::path file = bench_file("history-bench-write");
    remove_history(file);
    history::HistoryStore store(file);
    std::string error;
    store.write_deals({}, error);  // opened and made before the clock runs
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto batches = crawl_records(run++);
        state.ResumeTiming();
        for (const auto& batch : batches) {
            if (!store.write_deals(batch, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    remove_history(file);
}
BENCHMARK(worker_writes_a_114_page_crawl_a_page_at_a_time)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The worker's part of a crawl read without pauses (the command line's --pace 0, a fast
// server): the pages queue up and the recorder writes them in a few transactions.
void worker_writes_a_114_page_crawl_queued_at_once(benchmark::State& state) {
    const std::filesystem::path file = bench_file("history-bench-queued");
    remove_history(file);
    history::HistoryStore store(file);
    std::string error;
    store.write_deals({}, error);
    history::HistoryRecorder recorder(
        store, [&state](const std::string& message) { state.SkipWithError(message.c_str()); });
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto batches = crawl_records(run++);
        state.ResumeTiming();
        for (auto& batch : batches) {
            recorder.record_deals(std::move(batch));
        }
        recorder.flush();
    }
    recorder.close();
    remove_history(file);
}
BENCHMARK(worker_writes_a_114_page_crawl_queued_at_once)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The 90-day figures of a target with 1,000,000 stored deals over a year, beside another
// game's 200,000.
void figures_of_90_days_over_a_million_deals(benchmark::State& state) {
    // Made once for the run and removed at its end.
    struct MillionDeals {
        std::filesystem::path path;
        ~MillionDeals() { remove_history(path); }
    };
    static const MillionDeals million{[] {
        const std::filesystem::path path = bench_file("history-bench-million");
        remove_history(path);
        history::HistoryStore store(path);
        std::mt19937 random(11);
        const history::DayNumber first = history::day_number(2024, 5, 15);
        std::string error;
        for (int batch = 0; batch < 120; ++batch) {
            std::vector<history::DealRecord> deals;
            for (int i = 0; i < 10000; ++i) {
                const int n = batch * 10000 + i;
                history::DealRecord deal;
                deal.address = "/detail/" + std::to_string(n) + ".shtml";
                deal.target.game = n < 1'000'000 ? "1030" : "1342";
                deal.target.area_name = n % 3 ? "华南区" : "四川区";
                deal.target.server_name = "龙城";
                deal.target.type_name = "游戏币";
                deal.title = "500000游戏币";
                deal.price = 10 + random() % 5000;
                deal.unit_price = 0.001 + (random() % 1000) / 100000.0;
                deal.day = first + random() % 365;
                deal.time = history::day_text(deal.day) + " 12:00:00";
                deals.push_back(std::move(deal));
            }
            store.write_deals(deals, error);
        }
        return path;
    }()};
    history::HistoryStore store(million.path);
    history::Target target;
    target.game = "1030";
    const history::DayNumber today = history::day_number(2025, 5, 14);
    std::int64_t deals = 0;
    for (auto _ : state) {
        std::string error;
        const auto figures = store.figures(target, 90, today, error);
        if (!figures) {
            state.SkipWithError(error.c_str());
            return;
        }
        deals = figures->window.deals;
    }
    state.counters["deals_in_window"] = static_cast<double>(deals);
}
BENCHMARK(figures_of_90_days_over_a_million_deals)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quvolo
