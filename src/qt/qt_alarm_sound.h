#pragma once

#include <filesystem>
#include <memory>

#include "ui/alarm_sound.h"

class QAudioOutput;
class QMediaPlayer;

namespace quvolo::qt {

// The alarm tone alarm.mp3 of the program's folder through Qt Multimedia. The player is made
// at the first alarm; playing never waits for it, and a file or device that cannot play is
// skipped in silence. Called on the window's thread only.
class QtAlarmSound : public ui::AlarmSound {
  public:
    explicit QtAlarmSound(std::filesystem::path program_dir);
    ~QtAlarmSound() override;

    void play_once() override;
    void stop() override;

  private:
    std::filesystem::path file_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace quvolo::qt
