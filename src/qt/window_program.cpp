/*
 * Assembles the whole program from its hosts. Members are built in their declared order, each from
 * the ones before it. Then windows gets one factory per secondary window, so each window is
 * created only when it is asked for, with the values current at that moment. Teardown closes every
 * window, shuts the desktop down and then stops every task, in that order.
 */
#include "qt/window_program.h"

#include "app/updater_launch.h"
#include "export/export_menu.h"
#include "qt/price_history_window.h"
#include "qt/rank_chart_window.h"
#include "qt/test_list_window.h"
#include "qt/trend_window.h"
#include "qt/volume_window.h"

namespace quvolo::qt {

// Members are built in declaration order, not list order. controls therefore exists before history
// reads controls.历史状态, and history is set before services checks it. Without a history source,
// services gets null recorder and store pointers.
WindowProgram::WindowProgram(const Hosts& hosts, const ProgramFolders& program_folders, double pace,
                             const std::optional<HistorySource>& history_source)
    : folders(program_folders),
      pacer(pace),
      alarm(program_folders.files),
      history(history_source ? open_program_history(*history_source, controls.历史状态) : nullptr),
      services{hosts,
               program_folders.files,
               {web, pacer, clock, desktop, tasks},
               appearance,
               alarm,
               windows,
               [this] { return start_updater(folders, services.hosts); },
               history ? &history->recorder : nullptr,
               history ? &history->store : nullptr},
      handlers(controls, services),
      window(controls, handlers, tasks, desktop) {
    // Closing the main window closes every secondary window with it.
    QObject::connect(&window, &MainWindow::closing, &window, [this] { windows.close_all(); });
    // The factories capture this and run only when a window opens, so the chart window reads the
    // address current at that moment.
    windows.add(ui::SecondaryWindow::rank_chart, [this] {
        return new RankChartWindow(controls.rankings.标签_变化图标,
                                   handlers.rankings.chart_address(), web);
    });
    windows.add(ui::SecondaryWindow::market_trend,
                [this] { return new TrendWindow(services.hosts.publisher); });
    add_batch_windows();
    windows.add(ui::SecondaryWindow::price_history, [this] {
        return new PriceHistoryWindow(
            handlers.price_history.target(),
            {services.history, clock, desktop, export_sheet_name(services.hosts)});
    });
}

void WindowProgram::add_batch_windows() {
    const Hosts& hosts = services.hosts;
    // supplies is built once and copied into each factory, so both batch windows share the same
    // hosts, sheet name and recorder.
    const BatchWindowSupplies supplies{
        web,
        pacer,
        clock,
        desktop,
        {hosts.catalogue, hosts.trading, hosts.portal, hosts.portal_gift},
        export_sheet_name(hosts),
        services.history_recorder};
    windows.add(ui::SecondaryWindow::all_volumes,
                [this, supplies] { return new VolumeWindow(supplies, volume_scan_finished); });
    windows.add(ui::SecondaryWindow::test_list,
                [supplies] { return new TestListWindow(supplies); });
}

WindowProgram::~WindowProgram() {
    stop_every_job();
}

void WindowProgram::stop_every_job() {
    windows.close_all();
    // Workers waiting for a box are answered first, so each of them can see its stop and end.
    desktop.shut_down();
    // Tasks stop last, once no worker is left waiting on a box.
    tasks.stop_all();
}

}  // namespace quvolo::qt
