/*
 * Sends a name's sound to a QMediaPlayer made on the first play, turning its error signal or an
 * invalid-media status into at most one failed signal per address, and passes names to the local
 * speech engine as GBK text.
 */
#include "pronunciation/sound_outputs.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include "gbk_text.h"

namespace lumivo::app {

MediaSoundPlayer::MediaSoundPlayer(QObject* parent) : SoundPlayer(parent) {}

void MediaSoundPlayer::play(const QUrl& address) {
    if (player_ == nullptr) {
        player_ = new QMediaPlayer(this);
        player_->setObjectName(QStringLiteral("媒体播放1"));
        output_ = new QAudioOutput(player_);
        player_->setAudioOutput(output_);
        connect(player_, &QMediaPlayer::errorOccurred, this, &MediaSoundPlayer::reportFailure);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) reportFailure();
        });
    }
    player_->stop();
    current_ = address;
    // Reset for each new address, so it can report its own failure even after an earlier address
    // did.
    failureReported_ = false;
    player_->setSource(address);
    player_->play();
}

void MediaSoundPlayer::stop() {
    if (player_ == nullptr) return;
    // Cleared first: reportFailure ignores an empty address, so nothing the stop or the empty
    // source raises is reported.
    current_.clear();
    player_->stop();
    player_->setSource(QUrl());
}

// Once per sound: an unplayable address may bring both an error and an invalid-media status.
void MediaSoundPlayer::reportFailure() {
    if (failureReported_ || current_.isEmpty()) return;
    failureReported_ = true;
    Q_EMIT failed(current_);
}

bool EspeakNameSpeaker::speak(const QString& name) {
    return speech_.speak(toGbk(name));
}

void EspeakNameSpeaker::stop() {
    speech_.stop();
}

}  // namespace lumivo::app
