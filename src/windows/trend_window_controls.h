#pragma once

#include <array>

#include "ui/memory_captions.h"
#include "windows/trend_games.h"

namespace quvolo {

// The market-trend window's controls.
struct TrendWindowControls {
    TrendWindowControls();

    ui::MemoryBrowserView 超文本浏览框_交易行情;
    ui::MemoryLabel 透明标签2;   // the prompt until a game is chosen
    ui::MemoryLabel 标签1;       // opens the game panel
    ui::MemoryGroupBox 分组框1;  // the game panel
    ui::MemoryLabel 标签2;       // closes it
    // 超级按钮[N - 1] is the button 超级按钮N.
    std::array<ui::MemoryButton, kTrendButtons> 超级按钮;
};

// Where the game panel's top lies: over the lower part of the page, or below the window's edge.
inline constexpr int kTrendPanelOpenTop = 430;
inline constexpr int kTrendPanelClosedTop = 580;

}  // namespace quvolo
