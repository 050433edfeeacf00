#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "windows/game_volume.h"
#include "windows/volume_window_controls.h"

namespace quvolo {

// "查询进度：i/n     状态：" + state.
std::string volume_scan_label(int game, int games, std::string_view state);

// Measures every game of the list in row order: column 5 shows "数据计算中..." while a game is
// measured, then "完成" with the sum and count (or "暂无交易"), or "读取失败" when a page could
// not be read. At the end 标签1 shows "完成", Pause and Stop are disabled and the flag is set.
// A stopped run ends at once and writes nothing more.
void scan_all_volumes(VolumeWindowControls& controls, const VolumeScanContext& context,
                      std::string_view trading_host, std::atomic<bool>& volume_scan_finished);

}  // namespace quvolo
