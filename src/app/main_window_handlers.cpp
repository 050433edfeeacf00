/*
 * Builds every event handler of the main window from its controls and shared services, and starts
 * the window once it exists. Each handler gets only the controls and services it uses. The deal
 * and monitor handlers each get their own ExportPlace over the same group box and progress bar.
 * window_created starts the catalogue load before the update timer.
 */
#include "app/main_window_handlers.h"

namespace quvolo {
namespace {

// Called once for the deal handler and once for the monitor handler; both values refer to 分组框2 and
// 进度条1.
ExportPlace export_place(MainWindowControls& controls, const MainWindowServices& services) {
    return {{services.jobs.desktop, controls.分组框2, controls.进度条1},
            export_sheet_name(services.hosts)};
}

}  // namespace

MainWindowHandlers::MainWindowHandlers(MainWindowControls& controls,
                                       const MainWindowServices& services)
    : shell(controls,
            {services.hosts, services.files_dir, services.appearance, services.start_updater},
            services.jobs),
      filters(controls.deal, controls.monitor, {controls.状态, controls.状态条1}, services.hosts,
              services.jobs),
      deals(controls, services.hosts, services.jobs, export_place(controls, services),
            services.history_recorder),
      monitor(controls, services.hosts, services.jobs, services.alarm,
              export_place(controls, services), services.history_recorder, services.history),
      rankings(controls.rankings, services.hosts.ranking, services.jobs, services.windows),
      price_history(controls, services.windows, services.jobs.desktop) {}

// The catalogue load only queues a worker, so the update timer starts without waiting for it.
void MainWindowHandlers::window_created() {
    shell.window_created();
    filters.load_catalogue();
    shell.start_update_timer();
}

}  // namespace quvolo
