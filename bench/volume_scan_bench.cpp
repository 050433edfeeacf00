#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <chrono>
#include <thread>
#include <vector>

#include "deals/deal_page.h"
#include "demo/demo_marketplace.h"
#include "net/curl_web_source.h"
#include "offscreen_window.h"
#include "qt/volume_window.h"
#include "selection/catalogue_answer.h"
#include "text/gbk_literal.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"
#include "windows/game_volume.h"
#include "windows/volume_catalogue.h"
#include "windows/volume_window_handlers.h"

namespace quvolo {
namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The requests a scan of every game makes, read one after the other and nothing else done
// with them: the floor the window's scan is measured against.
int read_every_volume_page(ui::WebSource& web, const std::string& host) {
    int requests = 0;
    const auto read = [&](const std::string& address) {
        ++requests;
        return web.page(address, {});
    };
    for (const ui::ReportRow& game : volume_catalogue_rows(read(catalogue_address(host)))) {
        const GameVolumeAddresses addresses = all_volumes_addresses(host, game.cell(2));
        const std::int64_t pages = deal_page_count(read(addresses.first_page));
        for (std::int64_t page = 1; pages > 1 && page <= pages; ++page) {
            read(addresses.later_page(page));
        }
    }
    return requests;
}

// Jobs run to their end on the calling thread, as on the command line.
class InlineTasks : public ui::TaskRunner {
  public:
    void run_on_worker(std::function<void(std::stop_token)> work) override { work({}); }
    void run_on_window(std::function<void()> work) override { work(); }
};

struct DemoForScans {
    DemoForScans() {
        demo::DemoOptions options;
        options.today = demo::CalendarDate{2025, 5, 14};
        demo = demo::DemoMarketplace::start(options);
        host = demo->base_url();
        read_every_volume_page(web, host);  // the demo's pages made once, for every run alike
    }
    // A batch window's services on this demo, with the given pauses and workers.
    BatchWindowServices services(ui::Pacer& pacer, ui::TaskRunner& tasks) {
        return {{web, pacer, clock, desktop, tasks}, {host, host, host, host}, "demo"};
    }

    std::unique_ptr<demo::DemoMarketplace> demo;
    std::string host;
    CurlWebSource web;
    ui::SystemClock clock;
    ui::ScriptedDesktop desktop;
};

// The same scan on in-memory controls without a window: the logic's own cost over the bare
// requests.
void scan_every_game_on_controls(benchmark::State& state) {
    DemoForScans demo;
    ui::ScaledPacer no_pauses(0);
    InlineTasks tasks;
    const BatchWindowServices services = demo.services(no_pauses, tasks);
    double bare_ms = 0, scan_ms = 0;
    for (auto _ : state) {
        const Clock::time_point bare_start = Clock::now();
        read_every_volume_page(demo.web, demo.host);
        bare_ms = milliseconds_since(bare_start);

        VolumeWindowControls c;
        std::atomic<bool> finished{false};
        VolumeWindowHandlers handlers(c, services, finished);
        handlers.window_created();
        const Clock::time_point scan_start = Clock::now();
        handlers.start_clicked();
        scan_ms = milliseconds_since(scan_start);
        state.SetIterationTime(scan_ms / 1000);
    }
    state.counters["bare_ms"] = bare_ms;
    state.counters["overhead"] = scan_ms / bare_ms;
}
BENCHMARK(scan_every_game_on_controls)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Workers on threads of their own, joined on request.
class ThreadTasks : public ui::TaskRunner {
  public:
    void run_on_worker(std::function<void(std::stop_token)> work) override {
        workers_.emplace_back(std::move(work));
    }
    void run_on_window(std::function<void()> work) override { work(); }
    void join_all() {
        for (auto& worker : workers_) {
            worker.join();
        }
        workers_.clear();
    }

  private:
    std::vector<std::jthread> workers_;
};

// From a click on "停止" until the scan's thread has ended: range 0 while the scan's request
// stalls (the demo sends part of a page and then nothing), range 1 while it waits its second
// after a page at the marketplace's own pace.
void stop_reaction(benchmark::State& state) {
    const bool in_request = state.range(0) == 0;
    DemoForScans demo;
    ui::ScaledPacer pacer(in_request ? 0.0 : 1.0);
    ThreadTasks tasks;
    const BatchWindowServices services = demo.services(pacer, tasks);
    if (in_request) {
        demo.demo->set_faults({{"/list/*", demo::FaultKind::stall, 0}});
    }
    for (auto _ : state) {
        VolumeWindowControls c;
        std::atomic<bool> finished{false};
        VolumeWindowHandlers handlers(c, services, finished);
        handlers.window_created();
        tasks.join_all();
        handlers.start_clicked();
        // Long enough to be inside the stalled request, or inside the first page's wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const Clock::time_point stop_start = Clock::now();
        handlers.stop_clicked();
        tasks.join_all();
        state.SetIterationTime(milliseconds_since(stop_start) / 1000);
    }
    demo.demo->set_faults({});
}
BENCHMARK(stop_reaction)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

qt::VolumeWindow* open_volume_window(OffscreenWindow& shown) {
    shown.handlers.rankings.all_volumes_clicked();
    qt::VolumeWindow* window = nullptr;
    process_events_until([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<qt::VolumeWindow*>(widget);
                found && found->isVisible()) {
                window = found;
            }
        }
        return window != nullptr && window->controls().标签1.caption() == GBK("初始化完毕...");
    });
    return window;
}

// Every game of the demo marketplace (2,000) scanned in the window "Tovana游戏总交易量查询"
// with no pauses, from the click on its start button until the last row is shown. Counters:
// bare_ms, the same requests read alone; overhead, the scan's time over that; stall_ms, the
// longest the window's thread went unserved meanwhile.
void scan_every_game_in_window(benchmark::State& state) {
    offscreen_application();
    DemoForScans demo;
    const std::string& host = demo.host;
    CurlWebSource& web = demo.web;
    OffscreenWindow shown(hosts_all_at(host));

    double bare_ms = 0, scan_ms = 0;
    qint64 longest_stall = 0;
    int requests = 0, games = 0;
    for (auto _ : state) {
        const Clock::time_point bare_start = Clock::now();
        requests = read_every_volume_page(web, host);
        bare_ms = milliseconds_since(bare_start);

        qt::VolumeWindow* window = open_volume_window(shown);
        VolumeWindowControls& c = window->controls();
        auto* start = window->findChild<QPushButton*>(QStringLiteral("超级按钮_获取Tovana数据"));
        auto* list = window->findChild<QTreeView*>(QStringLiteral("超级列表框_Tovana游戏列表"));
        games = c.超级列表框_Tovana游戏列表.row_count();
        process_events_until([&] { return start->isEnabled(); });
        StallMeter stalls;
        stalls.start();
        const Clock::time_point scan_start = Clock::now();
        start->click();
        process_events_until([&] {
            return c.标签1.caption() == GBK("完成") &&
                   list->model()->index(games - 1, 5).data().toString() == QStringLiteral("完成");
        });
        scan_ms = milliseconds_since(scan_start);
        longest_stall = std::max(longest_stall, stalls.stop());
        state.SetIterationTime(scan_ms / 1000);
        const QPointer<qt::VolumeWindow> closing(window);
        window->close();
        // Gone before the next opening, which would otherwise raise this one again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        process_events_until([&] { return closing.isNull(); });
    }
    state.counters["games"] = games;
    state.counters["requests"] = requests;
    state.counters["bare_ms"] = bare_ms;
    state.counters["overhead"] = scan_ms / bare_ms;
    state.counters["stall_ms"] = static_cast<double>(longest_stall);
}
BENCHMARK(scan_every_game_in_window)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace quvolo
