/*
 * Adapts the Tovana window's game list to run_volume_scan, writing each game's result into the row
 * with the same index. Rows are not looked up by serial as on the test list. The handlers refuse
 * sorting while a scan runs, so indexes stay put. The progress label reads run.current and
 * run.total, which the loop sets.
 */
#include "windows/volume_scan.h"

#include "text/gbk_literal.h"
#include "windows/volume_scan_loop.h"

namespace quvolo {
namespace {

class AllVolumeRows : public VolumeScanRows {
  public:
    AllVolumeRows(VolumeWindowControls& controls, std::string_view trading_host, ScanRun& run)
        : controls_(controls),
          list_(controls.超级列表框_Tovana游戏列表),
          trading_host_(trading_host),
          run_(run) {}

    // Read once by the loop at the start.
    int games() override { return list_.row_count(); }

    std::optional<GameVolumeAddresses> addresses(int game) override {
        // Every row yields addresses, even one with an empty identifier, so each game is
        // requested.
        return all_volumes_addresses(trading_host_, list_.cell(game, kVolumeIdColumn));
    }

    void show_measuring(int game) override {
        // run_.current is already 1-based here; with 20 games the third shows "查询进度：3/20
        // 状态：运行中...".
        controls_.标签1.set_caption(volume_scan_label(run_.current, run_.total, GBK("运行中...")));
        list_.set_cell(game, kVolumeStateColumn, GBK("数据计算中..."));
    }

    void show_result(int game, const GameVolume& volume) override {
        switch (volume.outcome) {
            case GameVolume::Outcome::traded:
                list_.set_cell(game, kVolumeTotalColumn, volume.total);
                list_.set_cell(game, kVolumeCountColumn, volume.count);
                break;
            case GameVolume::Outcome::no_deals:
                list_.set_cell(game, kVolumeTotalColumn, GBK("暂无交易"));
                break;
            case GameVolume::Outcome::unreadable:
            case GameVolume::Outcome::stopped:
                list_.set_cell(game, kVolumeStateColumn, GBK("读取失败"));
                // Returns before the "完成" state, so an unread game shows "读取失败" with its total
                // left empty.
                return;
        }
        // Reached only for traded and no_deals.
        list_.set_cell(game, kVolumeStateColumn, GBK("完成"));
    }

  private:
    VolumeWindowControls& controls_;
    ui::ReportList& list_;
    std::string_view trading_host_;
    ScanRun& run_;
};

}  // namespace

std::string volume_scan_label(int game, int games, std::string_view state) {
    return GBK("查询进度：") + std::to_string(game) + "/" + std::to_string(games) +
           GBK("     状态：") + std::string(state);
}

void scan_all_volumes(VolumeWindowControls& controls, const VolumeScanContext& context,
                      std::string_view trading_host, std::atomic<bool>& volume_scan_finished) {
    AllVolumeRows rows(controls, trading_host, context.run);
    if (!run_volume_scan(rows, controls.总价_Tovana计算, context, controls.progress())) {
        return;
    }
    // The flag set here is what allows header sorting again.
    context.run.finish([&] {
        controls.标签1.set_caption(GBK("完成"));
        volume_scan_finished = true;
        controls.超级按钮_暂停继续.set_enabled(false);
        controls.超级按钮_停止.set_enabled(false);
    });
}

}  // namespace quvolo
