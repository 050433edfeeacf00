/*
 * Counts a scan's games done and the time they would cost at the marketplace's pace, and turns
 * both into a batch window's progress bar and text.
 */
#include "windows/scan_progress.h"

#include "text/gbk_literal.h"

namespace quvolo {

void ScanProgress::game_done(const GameVolume& cost) {
    ++done_;
    // A game of 3 pages with 4 s of requests adds 4 + 3 × 1 + 2 = 9 s.
    cost_ += cost.request_time + cost.pages * kPauseAfterVolumePage + kPauseAfterGame;
}

std::optional<std::chrono::seconds> ScanProgress::time_left() const {
    if (done_ == 0) {
        return std::nullopt;
    }
    // The mean cost of a game done times the games left: 9 s a game with 97 left gives 873 s.
    return std::chrono::round<std::chrono::seconds>(cost_ / done_ * left());
}

std::string ScanProgress::text() const {
    std::string text = GBK("已完成 ") + std::to_string(done_) + GBK(" 个，剩余 ") +
                       std::to_string(left()) + GBK(" 个，预计剩余 ");
    const std::optional<std::chrono::seconds> time = time_left();
    return text + (time ? duration_text(*time) : GBK("计算中..."));
}

void ScanProgress::show(const ScanProgressControls& controls) const {
    controls.bar.set_maximum(games_);
    controls.bar.set_position(done_);
    controls.text.set_caption(text());
}

void show_games_to_scan(const ScanProgressControls& controls, int games) {
    controls.bar.set_maximum(games);
    controls.bar.set_position(0);
    controls.text.set_caption("");
}

std::string duration_text(std::chrono::seconds duration) {
    // A negative duration shows as 0秒; seconds are dropped once there are hours.
    const long long total = duration.count() < 0 ? 0 : duration.count();
    const long long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    if (hours > 0) {
        return std::to_string(hours) + GBK("小时") + std::to_string(minutes) + GBK("分");
    }
    if (minutes > 0) {
        return std::to_string(minutes) + GBK("分") + std::to_string(seconds) + GBK("秒");
    }
    return std::to_string(seconds) + GBK("秒");
}

}  // namespace quvolo
