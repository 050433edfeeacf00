#pragma once

#include <mutex>
#include <string_view>

#include "windows/game_volume.h"
#include "windows/test_list_controls.h"

namespace quvolo {

// Pause, Continue and Stop stand off while a page, its matching or a scan runs; the page
// buttons take these states.
void show_test_list_ready(TestListControls& controls);

// Measures every game of the shown page, top to bottom as the rows stood at the start: a row
// without a marketplace identifier gets "暂无交易" without a request. Column 10 shows
// "数据计算中..." while a game is measured, then the sum (with the count in column 12),
// "暂无交易", or "读取失败" when a page could not be read. Each write finds its row by serial
// number under rows_mutex, since the list may be sorted during the scan. A stopped run ends at
// once and writes nothing more.
void scan_test_list_volumes(TestListControls& controls, const VolumeScanContext& context,
                            std::string_view trading_host, std::mutex& rows_mutex);

}  // namespace quvolo
