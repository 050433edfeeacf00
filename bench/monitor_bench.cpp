#include <benchmark/benchmark.h>
#include <httplib.h>

#include <memory>
#include <thread>

#include "app/main_window_controls.h"
#include "app/monitor_tab_handlers.h"
#include "demo/demo_marketplace.h"
#include "demo/demo_site.h"
#include "demo/game_world.h"
#include "monitor/monitor_cycle.h"
#include "monitor/offer_page.h"
#include "net/fetch.h"
#include "text/text_between.h"
#include "ui/alarm_sound.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"

namespace quvolo {
namespace {

// A first offer page of 80 offers: a page of the demo's busiest server with its 20 offers
// four times over, so the markup is the marketplace's own.
std::string eighty_offer_page() {
    demo::DemoOptions options;
    options.today = demo::CalendarDate{2025, 5, 14};
    const auto demo = demo::DemoMarketplace::start(options);
    const demo::GameWorld& world = demo->site().data().world;
    for (const demo::Game* game : world.by_trade()) {
        if (game->web_game) {
            continue;
        }
        const auto layout = world.layout(*game);
        const std::string page =
            fetch_page(demo->base_url() + "/search/" + game->id + "/t1-a" + layout->areas[0].id +
                       "-s" + layout->areas[0].servers[0].id + "-0-0-0-0.shtml");
        const std::string offers =
            text_between(page, "<div class=\"pdl_list\">\r\n", "</div>\r\n<form", false, 0);
        const std::size_t at = page.find(offers);
        return page.substr(0, at) + offers + offers + offers + offers +
               page.substr(at + offers.size());
    }
    return {};
}

const std::string& offer_page_of_eighty() {
    static const std::string page = eighty_offer_page();
    return page;
}

// The page on loopback, as a server's first offer page.
class OfferPageServer {
  public:
    OfferPageServer() {
        server_.Get("/server-0-0-0-0.shtml", [](const httplib::Request&, httplib::Response& out) {
            out.set_content(offer_page_of_eighty(), "text/html; charset=gb2312");
        });
        // Bound and listening here: requests wait in the backlog until the loop runs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~OfferPageServer() {
        server_.stop();
        thread_.join();
    }
    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/server-0-0-0-0.shtml";
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

void check_eighty(benchmark::State& state, std::size_t offers) {
    if (offers != 80) {
        state.SkipWithError("the page does not hold 80 offers");
    }
}

// An offer page of 80 offers cut into the rows and values of the offer list.
void cut_eighty_offers(benchmark::State& state) {
    const std::string& page = offer_page_of_eighty();
    std::size_t offers = 0;
    for (auto _ : state) {
        ui::ListBudget budget(ui::mebibytes(ui::kCrawlBudgetMiB));
        const std::vector<OfferCut> cut = cut_offers(page, budget);
        offers = cut.size();
        benchmark::DoNotOptimize(cut.data());
    }
    check_eighty(state, offers);
    state.counters["page_bytes"] = static_cast<double>(page.size());
}
BENCHMARK(cut_eighty_offers)->Unit(benchmark::kMicrosecond);

// The same page cut into a tick's pairs.
void cut_eighty_offer_pairs(benchmark::State& state) {
    std::size_t offers = 0;
    for (auto _ : state) {
        const std::vector<OfferPair> pairs = offer_pairs(offer_page_of_eighty());
        offers = pairs.size();
        benchmark::DoNotOptimize(pairs.data());
    }
    check_eighty(state, offers);
}
BENCHMARK(cut_eighty_offer_pairs)->Unit(benchmark::kMicrosecond);

// A monitor tick over loopback: read the 80-offer page, cut its pairs, test every pair
// against the limits (none passes, so no check follows).
void tick_on_eighty_offers(benchmark::State& state) {
    const OfferPageServer server;
    MainWindowControls window;
    MonitorTabControls& tab = window.monitor;
    tab.游戏伺服_服务器_显1.append("s");
    tab.游戏伺服_服务器_隐1.append(server.address());
    tab.游戏伺服_服务器_显1.select(0);
    tab.编辑框_单价小于.set_text("0.0000001");
    const MonitorControls controls = monitor_controls(window);
    MonitorState monitor;
    ui::ScaledPacer pacer(0);
    ui::ScriptedDesktop desktop;
    ui::CountingAlarmSound sound;
    struct : ui::TaskRunner {
        void run_on_worker(std::function<void(std::stop_token)> work) override { work({}); }
        void run_on_window(std::function<void()> work) override { work(); }
    } tasks;
    const MonitorServices services{[](const std::string& address, std::stop_token stop) {
                                       return fetch_page(address, {}, stoppable(std::move(stop)));
                                   },
                                   pacer, desktop, tasks, sound};
    const MonitorRun run = monitor.runs.start();
    for (auto _ : state) {
        monitor_tick(controls, monitor, services, monitor.tick_pairs.begin(), run, {});
    }
    check_eighty(state, static_cast<std::size_t>(tab.单价_隐2.row_count()));
}
BENCHMARK(tick_on_eighty_offers)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Its baseline: the request alone.
void read_eighty_offer_page(benchmark::State& state) {
    const OfferPageServer server;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = fetch_page(server.address()).size();
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(read_eighty_offer_page)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace quvolo
