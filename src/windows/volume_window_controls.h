#pragma once

#include "ui/memory_captions.h"
#include "ui/memory_report_list.h"
#include "windows/scan_progress.h"

namespace quvolo {

// The controls of the window "Tovana游戏总交易量查询", by their own names. GBK captions.
struct VolumeWindowControls {
    VolumeWindowControls();

    // 序号, 游戏名, ID (hidden), 总交易量, 交易笔数, 状态.
    ui::MemoryReportList 超级列表框_Tovana游戏列表;
    // The prices of the game being measured, one a row; never shown.
    ui::MemoryReportList 总价_Tovana计算;
    ui::MemoryLabel 标签1;
    ui::MemoryButton 超级按钮_获取Tovana数据;
    ui::MemoryButton 超级按钮_暂停继续;
    ui::MemoryButton 超级按钮_停止;
    ui::MemoryButton 超级按钮_导出Tovana;
    ui::MemoryLabel 透明标签_排序;
    ui::MemoryGroupBox 分组框2;
    ui::MemoryProgressBar 进度条1;
    // The scan's progress: games done and left, time left.
    ui::MemoryProgressBar 查询进度条;
    ui::MemoryLabel 查询进度标签;

    ScanProgressControls progress() { return {查询进度条, 查询进度标签}; }
};

inline constexpr int kVolumeIdColumn = 2;
inline constexpr int kVolumeTotalColumn = 3;
inline constexpr int kVolumeCountColumn = 4;
inline constexpr int kVolumeStateColumn = 5;

}  // namespace quvolo
