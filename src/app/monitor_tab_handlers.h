#pragma once

#include "app/hosts.h"
#include "app/main_window_controls.h"
#include "export/export_menu.h"
#include "monitor/monitor_cycle.h"
#include "selection/monitor_choice_loads.h"
#include "ui/alarm_sound.h"
#include "ui/job_services.h"

namespace quvolo {

// The monitor tab's controls in the groups the monitor logic takes.
MonitorChoiceLists monitor_choice_lists(MonitorTabControls& tab);
MonitorControls monitor_controls(MainWindowControls& controls);

// The events of the price monitor tab, as the window or the command line delivers them on the
// window's thread. Network reads run on workers; the handlers return at once.
class MonitorTabHandlers {
  public:
    // `history` keeps the offer lists the queries and checks read, `history_reads` gives the
    // monitor its 7-day median; none keeps nothing, reads nothing.
    MonitorTabHandlers(MainWindowControls& controls, const Hosts& hosts, ui::JobServices jobs,
                       ui::AlarmSound& alarm, ExportPlace export_place,
                       history::HistoryRecorder* history = nullptr,
                       history::HistoryQueries* history_reads = nullptr);

    void game_chosen();
    void type_chosen();
    void operator_chosen();
    void area_chosen();
    void server_chosen();

    // "获取未交易信息".
    void query_clicked();
    void header_clicked(int column);
    // "查看当前未交易订单".
    void view_offer_clicked();
    // "未交易订单导出Excel".
    void export_chosen();

    // 超级按钮_监控 and the event of 监控刷新时间.
    void monitor_clicked();
    void timer_fired();

    AlarmRecord last_alarm() const { return state_.runs.last_alarm(); }

  private:
    // A choice at one level: its load's turns and stop, the emptied lists and offer list, then
    // the load on a worker.
    void choose(MonitorLevel first,
                void (*load)(const MonitorChoiceLists&, MonitorChainState&, const MonitorLoad&,
                             const MonitorLoadEnvironment&));
    MonitorServices services();

    MainWindowControls& controls_;
    const Hosts& hosts_;
    ui::JobServices jobs_;
    ui::AlarmSound& alarm_;
    ExportPlace export_place_;
    history::HistoryRecorder* history_;
    history::HistoryQueries* history_reads_;
    MonitorChainState chain_;
    MonitorState state_;
};

}  // namespace quvolo
