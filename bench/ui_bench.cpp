/*
 * Measures how quickly a QTreeView driven by ReportListView shows rows from a MemoryReportList.
 * Rows either arrive one at a time from a worker thread or replace the whole list at once. Every
 * run uses one offscreen QApplication. Timing ends when the view's shown row count reaches the
 * target, which is checked by pumping the event loop.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>
#include <string>

#include "qt/qt_task_runner.h"
#include "qt/report_list_view.h"
#include "text/gbk_literal.h"
#include "ui/memory_report_list.h"

namespace {

using quvolo::ui::MemoryReportList;
using quvolo::ui::ReportRow;

// argc and argv are static because QApplication requires them to stay valid for its lifetime. The
// platform variable must be set before the application is constructed. Later calls find the
// existing instance and skip all of this.
void ensure_application() {
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    }
}

MemoryReportList deal_list() {
    // Eight columns, one for each cell that deal_row produces.
    std::vector<quvolo::ui::ReportColumn> columns(8, {"", 80});
    return MemoryReportList(std::move(columns));
}

ReportRow deal_row(int n) {
    return {std::to_string(n),
            GBK("天堂2 金币 1000万 【自动发货】"),
            GBK("电信一区/风云"),
            GBK("游戏币"),
            "125.5",
            "0.0126",
            "2026-12-11 10:20:30",
            "http://127.0.0.1/deal/" + std::to_string(n)};
}

// The wait needs an exact count, so it returns only when the view shows precisely rows rows.
void process_events_until_shown(const quvolo::qt::ReportListView& view, int rows) {
    while (view.shown_row_count() != rows) {
        QCoreApplication::processEvents();
    }
}

// A crawl's pattern: a worker puts each row at the top and fills its cells; the window shows
// them as they come. Measured until the window shows the last row.
void BM_RowsFromWorkerToWindow(benchmark::State& state) {
    ensure_application();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MemoryReportList store = deal_list();
        QTreeView tree;
        tree.resize(800, 400);
        tree.show();
        auto* view = new quvolo::qt::ReportListView(store, tree);
        quvolo::qt::QtTaskRunner tasks;
        // Every row is inserted at index 0 and then filled column by column. The newest row is
        // always on top, and each cell change is a separate store update.
        tasks.run_on_worker([&store, rows](std::stop_token) {
            for (int n = 0; n < rows; ++n) {
                const ReportRow row = deal_row(n);
                store.insert_row(0, row.cell(0));
                for (std::size_t column = 1; column < row.size(); ++column) {
                    store.set_cell(0, static_cast<int>(column), row.cell(column));
                }
            }
        });
        process_events_until_shown(*view, rows);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RowsFromWorkerToWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A sort or a day filter replaces a whole list at once; the window redraws it in one go.
void BM_RedrawWholeList(benchmark::State& state) {
    ensure_application();
    const int rows = static_cast<int>(state.range(0));
    // The rows are built once, outside the timing.
    std::vector<ReportRow> filled;
    for (int n = 0; n < rows; ++n) {
        filled.push_back(deal_row(n));
    }
    MemoryReportList store = deal_list();
    QTreeView tree;
    tree.resize(800, 400);
    tree.show();
    auto* view = new quvolo::qt::ReportListView(store, tree);
    for (auto _ : state) {
        // Events are processed after the clear so that the view first shows an empty list.
        // Otherwise the count left over from the previous iteration would already equal rows, and
        // the wait would end at once.
        store.clear();
        QCoreApplication::processEvents();
        store.replace_rows(filled);
        process_events_until_shown(*view, rows);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_RedrawWholeList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
