#pragma once
// Reading an English name aloud: the dictionary service's page about the name is fetched on a worker
// thread while the window goes on; the sound address found in it goes to the media player. Without a
// service, or when the page, the fetch or the player gives no sound, the name is spoken by this
// machine's speech synthesiser instead.
//
// The wait for the page has no time limit of its own: it is given up when the window has had no
// event of its user for the quiet limit (90 seconds unless the settings say otherwise). Every such
// event restarts the wait by the clock; a timer set to the end of the wait checks the clock when it
// fires, with no nested event loop.
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "pronunciation/page_fetch.h"
#include "pronunciation/sound_outputs.h"
#include "time/clock.h"

namespace lumivo {
class Settings;
}

namespace lumivo::app {

class NamePronouncer : public QObject {
    Q_OBJECT
  public:
    // `settings` (read once, at start) name the service and the quiet limit; the cookies are kept
    // beside the settings file.
    explicit NamePronouncer(const Settings& settings, QObject* parent = nullptr);
    ~NamePronouncer() override;

    // Reads `name` aloud. A new name replaces the one before: a fetch still waiting is given up, and
    // the new sound or speech takes the place of the old one.
    void pronounce(const QString& name);

    // Takes `player` over (the one before is deleted).
    void setPlayer(SoundPlayer* player);
    void setSpeaker(std::unique_ptr<NameSpeaker> speaker);
    SoundPlayer* player() const { return player_; }

    // True while a page fetch waits.
    bool fetching() const { return fetch_ != nullptr; }
    // Milliseconds left of the quiet wait by the clock; -1 when no fetch waits.
    int quietTimeLeft() const;
    // The clock the quiet wait is measured by (the system's unless a test sets its own).
    void setClock(const Clock& clock) { clock_ = &clock; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fetchEnded(quint64 serial);
    void quietWaitRanOut();
    void endFetch();
    void playSound(const QString& name, const QUrl& address);
    void speakLocally(const QString& name);
    void playerFailed(const QUrl& address);

    void restartQuietWait();

    const Settings& settings_;
    const Clock* clock_ = &systemClock();
    Clock::TimePoint quietSince_{};  // the start of the quiet wait: the last event
    std::chrono::milliseconds quietLimit_{0};
    SoundPlayer* player_ = nullptr;
    std::unique_ptr<NameSpeaker> speaker_;
    std::unique_ptr<PageFetch> fetch_;
    quint64 serial_ = 0;  // of the latest fetch; the end of an earlier one is ignored
    QString fetchName_;   // the name whose page is being fetched
    QTimer quietTimer_;
    QUrl playing_;  // the address last given to the player, and its name
    QString playingName_;
};

}  // namespace lumivo::app
