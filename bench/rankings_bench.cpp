#include <benchmark/benchmark.h>

#include "app/ranking_tab_handlers.h"
#include "demo/demo_marketplace.h"
#include "net/fetch.h"
#include "rankings/ranking_loads.h"
#include "ui/scripted_desktop.h"

namespace quvolo {
namespace {

// The week's page and chart as read once from the demo, answered from memory, so that the
// benchmark times the cutting and the writes alone.
class RememberedWeek : public ui::WebSource {
  public:
    RememberedWeek(std::string page, std::string chart)
        : page_(std::move(page)), chart_(std::move(chart)) {}
    std::string page(const std::string&, std::stop_token) override { return page_; }
    std::string bytes(const std::string&, std::stop_token) override { return chart_; }

  private:
    std::string page_, chart_;
};

// The current week's page cut and written into the tab: the label, thirty places, the past
// weeks, the chart's title, address and picture.
void cut_and_write_a_ranking_page(benchmark::State& state) {
    const auto demo = demo::DemoMarketplace::start({});
    const std::string page = fetch_page(current_rankings_address(demo->base_url()));
    RememberedWeek web(page, fetch_bytes(chart_address(page)));
    RankingTabControls tab;
    const RankingControls controls = ranking_controls(tab);
    ui::ScriptedDesktop desktop;
    RankChartAddress address;
    RankingTurns turns;
    for (auto _ : state) {
        const RankingTurns::Held held = begin_current_rankings(controls, turns);
        load_current_rankings(controls, turns, held,
                              {demo->base_url(), web, desktop, address, std::stop_token()});
    }
    state.counters["page_bytes"] = static_cast<double>(page.size());
    state.counters["past_weeks"] = tab.列表框_历史排行_显.count();
}
BENCHMARK(cut_and_write_a_ranking_page)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quvolo
