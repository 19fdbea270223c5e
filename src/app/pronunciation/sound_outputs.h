#pragma once
// Where a spoken name ends up: the main window's media player (媒体播放1) for the dictionary service's
// sound, and the speech synthesiser of this machine when there is no such sound. Both are interfaces
// so that the tests can put recorders in their place.
#include <QObject>
#include <QString>
#include <QUrl>

#include "pronunciation/local_speech.h"

class QAudioOutput;
class QMediaPlayer;

namespace lumivo::app {

class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    // Opens the sound at `address` (closing the one before) and plays it from the start; returns at
    // once, without waiting for the end of the sound.
    virtual void play(const QUrl& address) = 0;
    // Stops and closes the current sound, if any.
    virtual void stop() = 0;

  Q_SIGNALS:
    // The sound at `address` could not be opened or played.
    void failed(const QUrl& address);
};

class NameSpeaker {
  public:
    virtual ~NameSpeaker() = default;
    // Speaks `name` in the background, ending what was being spoken; false when it cannot.
    virtual bool speak(const QString& name) = 0;
    virtual void stop() = 0;
};

// The program's player: a QMediaPlayer named 媒体播放1 with the default audio output, made when the
// first sound comes (so that a window that never plays a sound never loads the media backend).
class MediaSoundPlayer final : public SoundPlayer {
    Q_OBJECT
  public:
    explicit MediaSoundPlayer(QObject* parent = nullptr);
    void play(const QUrl& address) override;
    void stop() override;

  private:
    void reportFailure();

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    QUrl current_;
    bool failureReported_ = false;
};

// The program's speaker: espeak-ng.
class EspeakNameSpeaker final : public NameSpeaker {
  public:
    bool speak(const QString& name) override;
    void stop() override;

  private:
    LocalSpeech speech_;
};

}  // namespace lumivo::app
