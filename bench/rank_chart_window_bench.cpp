#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "demo/demo_marketplace.h"
#include "offscreen_window.h"
#include "qt/rank_chart_window.h"

namespace quvolo {
namespace {

// A click on "点击查看大图" after the week's rankings are in the tab, until the chart window
// shows the picture; the counter stall_ms is the window thread's longest stall meanwhile.
void open_the_chart_window(benchmark::State& state) {
    offscreen_application();
    const auto demo = demo::DemoMarketplace::start({});
    OffscreenWindow shown(hosts_all_at(demo->base_url()));
    shown.wait_for_catalogue();
    shown.window.findChild<QPushButton*>(QStringLiteral("超级按钮2"))->click();
    process_events_until([&] { return !shown.controls.rankings.图片框_变化图缩.image().empty(); });
    auto* enlarge = shown.window.findChild<QPushButton*>(QStringLiteral("超级按钮_点击查看大图"));

    StallMeter stalls;
    qint64 longest_stall = 0;
    for (auto _ : state) {
        stalls.start();
        enlarge->click();
        QLabel* picture = nullptr;
        process_events_until([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<qt::RankChartWindow*>(widget)) {
                    picture = window->findChild<QLabel*>(QStringLiteral("图片框_大图"));
                }
            }
            return picture != nullptr && !picture->pixmap().isNull();
        });
        longest_stall = std::max(longest_stall, stalls.stop());
        state.PauseTiming();
        shown.windows.close_all();
        state.ResumeTiming();
    }
    state.counters["stall_ms"] = static_cast<double>(longest_stall);
}
BENCHMARK(open_the_chart_window)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quvolo
