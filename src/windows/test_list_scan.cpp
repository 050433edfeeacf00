/*
 * Runs the volume scan over the test-list window's rows and restores its buttons afterwards.
 * TestListVolumeRows adapts the list to the VolumeScanRows interface that run_volume_scan drives.
 * It copies serials and identifiers once, under the rows mutex. Each later write looks its row up
 * again by serial under the same mutex, so a sort between writes does not misplace a result.
 * scan_test_list_volumes writes the status bar, runs the loop and re-enables the page buttons only
 * when the run was not stopped.
 */
#include "windows/test_list_scan.h"

#include <vector>

#include "text/gbk_literal.h"
#include "windows/test_list_rows.h"
#include "windows/volume_scan_loop.h"

namespace quvolo {
namespace {

class TestListVolumeRows : public VolumeScanRows {
  public:
    TestListVolumeRows(ui::ReportList& list, std::string_view trading_host, std::mutex& rows_mutex)
        : list_(list), trading_host_(trading_host), rows_mutex_(rows_mutex) {
        // Both columns are copied under one lock, so serials_[i] and ids_[i] always come from the
        // same row, even while a sort runs.
        std::lock_guard lock(rows_mutex_);
        serials_ = list.column_cells(kTestSerialColumn);
        ids_ = list.column_cells(kTestGameIdColumn);
    }

    int games() override { return static_cast<int>(serials_.size()); }

    std::optional<GameVolumeAddresses> addresses(int game) override {
        // No addresses means run_volume_scan sends no request for this game.
        if (ids_[game].empty()) {
            return std::nullopt;
        }
        return test_list_addresses(trading_host_, ids_[game]);
    }

    void show_measuring(int game) override { set(game, kTestVolumeColumn, GBK("数据计算中...")); }

    void show_result(int game, const GameVolume& volume) override {
        switch (volume.outcome) {
            case GameVolume::Outcome::traded:
                set(game, kTestVolumeColumn, volume.total);
                set(game, kTestCountColumn, volume.count);
                return;
            case GameVolume::Outcome::no_deals:
                set(game, kTestVolumeColumn, GBK("暂无交易"));
                return;
            case GameVolume::Outcome::unreadable:
            // Unreadable and stopped share one text; the count column is written only for a traded
            // game.
            case GameVolume::Outcome::stopped:
                set(game, kTestVolumeColumn, GBK("读取失败"));
                return;
        }
    }

  private:
    void set(int game, int column, const std::string& text) {
        std::lock_guard lock(rows_mutex_);
        // The row is looked up again at every write because a sort may have moved it since the
        // constructor.
        list_.set_cell(row_of_serial(list_, serials_[game]), column, text);
    }

    ui::ReportList& list_;
    std::string_view trading_host_;
    std::mutex& rows_mutex_;
    std::vector<std::string> serials_;
    std::vector<std::string> ids_;
};

}  // namespace

void show_test_list_ready(TestListControls& controls) {
    controls.超级按钮_获取Ketzal列表.set_enabled(true);
    controls.超级按钮_向下.set_enabled(true);
    controls.超级按钮_获取Tovana数据.set_enabled(true);
    // Up is only offered above page 1; Pause and Stop are off because nothing runs.
    controls.超级按钮_向上.set_enabled(controls.test_list_page > 1);
    controls.超级按钮_暂停继续.set_enabled(false);
    controls.超级按钮_停止.set_enabled(false);
}

void scan_test_list_volumes(TestListControls& controls, const VolumeScanContext& context,
                            std::string_view trading_host, std::mutex& rows_mutex) {
    const bool started = context.run.write([&] {
        controls.状态条1.set_part(0, GBK("正在获取游戏成交量信息   请稍后......"));
        controls.状态条1.set_part(1, GBK("运行中"));
    });
    // A run stopped before this first write measures nothing and changes no further control.
    if (!started) {
        return;
    }
    TestListVolumeRows rows(controls.新游测试行情, trading_host, rows_mutex);
    // False means stopped: the finishing texts and buttons are skipped.
    if (!run_volume_scan(rows, controls.总价_Ketzal, context, controls.progress())) {
        return;
    }
    context.run.finish([&] {
        show_test_list_ready(controls);
        controls.状态条1.set_part(0, GBK("游戏成交量获取完毕！"));
        controls.状态条1.set_part(1, GBK("完毕"));
    });
}

}  // namespace quvolo
