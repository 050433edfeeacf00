/*
 * Renders the monitor tab's offer list for the command line. The offer printers pass the tab's
 * target, its list, its five figures and the status bar to the shared query printers. The monitor
 * printers add the alarm record, the tab's captions, the tick count and the highlighted cells.
 * print_monitor_text reuses print_offer_table for its table part.
 */
#include "cli/offer_report.h"

#include <vector>

#include "cli/json_text.h"
#include "cli/list_report.h"
#include "cli/terminal_text.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

std::vector<NamedFigure> offer_figures(const MonitorTabControls& tab) {
    // Each figure carries a control name, a UTF-8 heading and the label it reads. The order of
    // this list is the order handed to the printers.
    return {{"标签_最低价1", "最低金额", tab.标签_最低价1},
            {"标签_最高价1", "最高金额", tab.标签_最高价1},
            {"标签_最低单价1", "最低单价", tab.标签_最低单价1},
            {"标签_最高单价1", "最高单价", tab.标签_最高单价1},
            {"标签_平均单价1", "平均单价", tab.标签_平均单价1}};
}

// The cells with a colour of their own behind them: the alarm's.
std::vector<std::pair<int, int>> highlighted_cells(const ui::ReportList& list) {
    // Walks each row's styles rather than its cells, so only styled columns can be reported.
    // Positions are zero-based (row, column) pairs.
    std::vector<std::pair<int, int>> cells;
    const auto rows = list.rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].styles().size(); ++column) {
            if (rows[row].styles()[column].background) {
                cells.emplace_back(static_cast<int>(row), static_cast<int>(column));
            }
        }
    }
    return cells;
}

}  // namespace

void print_offer_json(std::ostream& out, const MainWindowControls& controls) {
    const MonitorTabControls& tab = controls.monitor;
    print_query_json(out, tab.查询目标1, tab.成交信息1, offer_figures(tab), controls.状态条1);
}

void print_offer_table(std::ostream& out, const MainWindowControls& controls) {
    const MonitorTabControls& tab = controls.monitor;
    print_query_table(out, tab.查询目标1, tab.成交信息1, offer_figures(tab), controls.状态条1);
}

void print_monitor_json(std::ostream& out, const MainWindowControls& controls,
                        const AlarmRecord& alarm, int ticks) {
    const MonitorTabControls& tab = controls.monitor;
    // unit_price is written whether or not an alarm happened. row becomes null unless alarmed is
    // true, so alarm.row is ignored when nothing alarmed.
    out << "{\"alarmed\": " << (alarm.alarmed ? "true" : "false")
        << ", \"unit_price\": " << json_string(alarm.unit_price)
        << ", \"row\": " << (alarm.alarmed ? std::to_string(alarm.row) : "null")
        << ",\n \"label\": " << json_string(tab.标签_监控.caption())
        << ", \"box\": " << json_string(alarm.box_text)
        << ",\n \"state\": " << json_string(tab.透明标签1.caption())
        << ", \"button\": " << json_string(tab.超级按钮_监控.caption()) << ",\n \"status\": ";
    print_json_status(out, controls.状态条1);
    out << ",\n \"rows\": ";
    print_json_rows(out, tab.成交信息1);
    out << ",\n \"figures\": ";
    print_json_figures(out, offer_figures(tab));
    // highlight is an array of [row, column] pairs. For example, it is [[2, 3]] when only row 2,
    // column 3 has a background, and [] when no cell has one.
    out << ",\n \"ticks\": " << ticks << ", \"highlight\": [";
    const auto cells = highlighted_cells(tab.成交信息1);
    for (std::size_t at = 0; at < cells.size(); ++at) {
        out << (at ? ", " : "") << "[" << cells[at].first << ", " << cells[at].second << "]";
    }
    out << "]}\n";
}

void print_monitor_text(std::ostream& out, const MainWindowControls& controls,
                        const AlarmRecord& alarm, int ticks) {
    const MonitorTabControls& tab = controls.monitor;
    // The first line is the alarm box text, or "no alarm". The captions are GBK, and terminal_text
    // converts them and escapes their control characters.
    out << (alarm.alarmed ? terminal_text(alarm.box_text) : std::string("no alarm")) << "\n"
        << "ticks: " << ticks << "\n"
        << "标签_监控: " << terminal_text(tab.标签_监控.caption()) << "\n"
        << "透明标签1: " << terminal_text(tab.透明标签1.caption()) << "\n"
        << "超级按钮_监控: " << terminal_text(tab.超级按钮_监控.caption()) << "\n\n";
    print_offer_table(out, controls);
}

}  // namespace quvolo::cli
