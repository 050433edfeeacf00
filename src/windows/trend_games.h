#pragma once

#include <array>
#include <string_view>

namespace quvolo {

// A game button of the market-trend window: its caption (UTF-8) and the page it shows, empty
// for a place kept for a game to come.
struct TrendGame {
    std::string_view caption;
    std::string_view page;
};

inline constexpr int kTrendButtons = 39;

// The buttons in their order: button N is entry N - 1.
extern const std::array<TrendGame, kTrendButtons> kTrendGames;

}  // namespace quvolo
