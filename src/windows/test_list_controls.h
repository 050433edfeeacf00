#pragma once

#include <atomic>

#include "ui/memory_captions.h"
#include "ui/memory_report_list.h"
#include "windows/scan_progress.h"

namespace quvolo {

// The controls of the window "Ketzal新游戏交易行情", by their own names. GBK captions.
struct TestListControls {
    TestListControls();

    // One row per game of the shown portal page; see the column constants below.
    ui::MemoryReportList 新游测试行情;
    // The marketplace's catalogue: 序号, 游戏名, ID; never shown.
    ui::MemoryReportList 超级列表框_Tovana游戏列表;
    // The prices of the game being measured; never shown.
    ui::MemoryReportList 总价_Ketzal;
    ui::MemoryButton 超级按钮_获取Ketzal列表;
    ui::MemoryButton 超级按钮_向上;
    ui::MemoryButton 超级按钮_向下;
    ui::MemoryButton 超级按钮_获取Tovana数据;
    ui::MemoryButton 超级按钮_暂停继续;
    ui::MemoryButton 超级按钮_停止;
    ui::MemoryButton 超级按钮_导出Ketzal;
    // Part 0: what the window is doing; part 1: the scan's state.
    ui::MemoryStatusBar 状态条1;
    ui::MemoryLabel 透明标签_排序;
    ui::MemoryGroupBox 分组框2;
    ui::MemoryProgressBar 进度条1;
    // The scan's progress: games done and left, time left.
    ui::MemoryProgressBar 查询进度条;
    ui::MemoryLabel 查询进度标签;

    // The number of the portal page shown, never below 1.
    std::atomic<int> test_list_page{1};

    ScanProgressControls progress() { return {查询进度条, 查询进度标签}; }
};

inline constexpr int kTestSerialColumn = 0;
inline constexpr int kTestReviewColumn = 2;
inline constexpr int kTestNameColumn = 3;
inline constexpr int kTestDeveloperColumn = 6;
inline constexpr int kTestOperatorColumn = 8;
inline constexpr int kTestVolumeColumn = 10;
inline constexpr int kTestGameIdColumn = 11;
inline constexpr int kTestCountColumn = 12;

}  // namespace quvolo
