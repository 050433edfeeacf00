#include "qt/qt_alarm_sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace quvolo::qt {

QtAlarmSound::QtAlarmSound(std::filesystem::path program_dir)
    : file_(std::move(program_dir) / "alarm.mp3") {
    // The toolkit's own decoder: the other backend needs system plugins and fails hard without
    // them. Chosen before anything of the multimedia module starts.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
}

QtAlarmSound::~QtAlarmSound() = default;

void QtAlarmSound::play_once() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) {
        return;
    }
    // Without a sound device the player would write to nothing.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>(device);
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        player_->setSource(QUrl::fromLocalFile(QFile::decodeName(file_.string().c_str())));
    }
    player_->setPosition(0);
    player_->play();
}

void QtAlarmSound::stop() {
    if (player_) {
        player_->stop();
    }
}

}  // namespace quvolo::qt
