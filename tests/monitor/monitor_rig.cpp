/*
 * Builds the monitor tab's handlers over scripted web, pacing, desktop and sound, with one game,
 * type, area and server already chosen. It also gives tests helpers that run a handler, wait for
 * its workers, and read captions, boxes and highlighted cells back as UTF-8.
 */
#include "monitor_rig.h"

#include "text/codepage.h"

namespace quvolo::testing {
namespace {

const Hosts& test_hosts() {
    // Built once on first use and shared by every rig; all hosts point at s.test, so the scripted
    // addresses match.
    static const Hosts hosts = hosts_all_at("http://s.test");
    return hosts;
}

// Shown lists hold GBK text, and hidden lists hold the identifier or address at the same index.
// Both are selected at row 0, so this is called on empty lists so the new item is row 0.
void add_chosen(ui::ListBox& shown, ui::ListBox& hidden, const char* name,
                const char* hidden_item) {
    shown.append(utf8_to_gbk(name));
    hidden.append(hidden_item);
    shown.select(0);
    hidden.select(0);
}

}  // namespace

MonitorRig::MonitorRig(history::HistoryRecorder* history)
    : handlers(controls, test_hosts(), {web, pacer, clock, desktop, tasks}, sound,
               {{desktop, controls.分组框2, controls.进度条1}, "sheet"}, history, &history_reads) {
    add_chosen(tab.游戏列表_游戏名_显1, tab.游戏列表_游戏名_编号1, "游戏", "g");
    add_chosen(tab.商品类型_类型_显1, tab.商品类型_类型_隐1, "游戏币", "http://s.test/g/t1.shtml");
    add_chosen(tab.游戏分区_大区_显1, tab.游戏分区_大区_隐1, "一区", "http://s.test/g/a1.shtml");
    add_chosen(tab.游戏伺服_服务器_显1, tab.游戏伺服_服务器_隐1, "一服", kServerAddress);
}

void MonitorRig::click_monitor() {
    handlers.monitor_clicked();
    tasks.wait_all();
}

void MonitorRig::click_query() {
    handlers.query_clicked();
    tasks.wait_all();
}

void MonitorRig::tick() {
    handlers.timer_fired();
    tasks.wait_all();
}

std::string MonitorRig::caption(const ui::Caption& label) const {
    return gbk_to_utf8(label.caption());
}

std::vector<std::string> MonitorRig::box_texts() const {
    std::vector<std::string> texts;
    for (const auto& box : desktop.boxes()) {
        texts.push_back(gbk_to_utf8(box.title) + ": " + gbk_to_utf8(box.text));
    }
    return texts;
}

std::vector<std::pair<int, int>> MonitorRig::highlighted() const {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < tab.成交信息1.row_count(); ++row) {
        for (int column = 0; column < tab.成交信息1.column_count(); ++column) {
            // Any nonzero background counts as highlighted, whatever its colour.
            if (tab.成交信息1.cell_style(row, column).background) {
                cells.emplace_back(row, column);
            }
        }
    }
    return cells;
}

}  // namespace quvolo::testing
