#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "ui/captions.h"
#include "windows/game_volume.h"

namespace quvolo {

// Where a batch window shows how far its scan is: a bar of the games done and a line with the
// games done, the games left and the time left.
struct ScanProgressControls {
    ui::ProgressBar& bar;
    ui::Label& text;
};

// The games done and left of one scan, and the time the rest will take at the marketplace's
// own pace: each game so far cost its request time, a second after each page and two seconds
// after the game, whatever pace this run waits at.
class ScanProgress {
  public:
    explicit ScanProgress(int games) : games_(games) {}

    void game_done(const GameVolume& cost);
    int done() const { return done_; }
    int left() const { return games_ - done_; }
    // None before the first game is done.
    std::optional<std::chrono::seconds> time_left() const;
    // "已完成 3 个，剩余 97 个，预计剩余 5分12秒".
    std::string text() const;
    void show(const ScanProgressControls& controls) const;

  private:
    int games_;
    int done_ = 0;
    std::chrono::nanoseconds cost_{0};
};

// Before a scan: the bar counts the games there are to scan, with no text yet.
void show_games_to_scan(const ScanProgressControls& controls, int games);

// "1小时5分", "5分12秒", "12秒".
std::string duration_text(std::chrono::seconds duration);

}  // namespace quvolo
