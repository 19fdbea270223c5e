#include "pronunciation/name_pronouncer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "gbk_text.h"
#include "pronunciation/dictionary_address.h"
#include "pronunciation/sound_link.h"
#include "pronunciation/read_aloud_settings.h"
#include "settings/settings_file.h"

namespace lumivo::app {
namespace {

// What a user does to the program.
bool isInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

// What happens to a window as a whole. Only windows count: inner widgets are moved and resized by
// their layouts whenever a text changes.
bool isWindowChange(QObject* watched, QEvent::Type type) {
    switch (type) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::WindowStateChange:
        case QEvent::Close:
            break;
        default:
            return false;
    }
    if (watched->isWindowType()) return true;
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
}

// Only a web address goes to the player: never a file of this machine or anything else a page may
// name there.
QUrl playableAddress(const std::string& soundGbk) {
    if (soundGbk.empty()) return {};
    QUrl url(fromGbk(soundGbk));
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return {};
    return url;
}

}  // namespace

NamePronouncer::NamePronouncer(const Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings), speaker_(std::make_unique<EspeakNameSpeaker>()) {
    setPlayer(new MediaSoundPlayer);
    quietTimer_.setSingleShot(true);
    connect(&quietTimer_, &QTimer::timeout, this, &NamePronouncer::quietWaitRanOut);
}

NamePronouncer::~NamePronouncer() {
    // The worker is stopped and joined here, while this object can still take its (then ignored) call.
    endFetch();
}

void NamePronouncer::setPlayer(SoundPlayer* player) {
    delete player_;
    player_ = player;
    player_->setParent(this);
    connect(player_, &SoundPlayer::failed, this, &NamePronouncer::playerFailed);
}

void NamePronouncer::setSpeaker(std::unique_ptr<NameSpeaker> speaker) {
    speaker_ = std::move(speaker);
}

void NamePronouncer::pronounce(const QString& name) {
    if (name.isEmpty()) return;
    endFetch();
    const ReadAloudSettings settings = readAloudSettings(settings_);
    if (!settings.service) {
        speakLocally(name);
        return;
    }
    const std::string address = dictionaryAddress(*settings.service, toGbk(name));
    const QString cookies = cookieFileBeside(QFile::decodeName(settings_.path().c_str()));
    QDir().mkpath(QFileInfo(cookies).absolutePath());

    fetch_ = std::make_unique<PageFetch>();
    fetchName_ = name;
    const quint64 serial = ++serial_;
    auto ended = [this, serial] {
        QMetaObject::invokeMethod(
            this, [this, serial] { fetchEnded(serial); }, Qt::QueuedConnection);
    };
    // The worker calls `ended` on its own thread; the page is then read on the window's.
    fetch_->start(address, QFile::encodeName(cookies).toStdString(), ended);
    quietLimit_ = settings.quietLimit;
    restartQuietWait();
    QCoreApplication::instance()->installEventFilter(this);
    // A fetch that could not start at all has ended already, and its worker calls nobody.
    if (fetch_->done()) ended();
}

bool NamePronouncer::eventFilter(QObject* watched, QEvent* event) {
    if (fetch_ && (isInputEvent(event->type()) || isWindowChange(watched, event->type()))) restartQuietWait();
    return false;
}

void NamePronouncer::restartQuietWait() {
    quietSince_ = clock_->now();
    quietTimer_.start(quietLimit_);
}

int NamePronouncer::quietTimeLeft() const {
    if (!fetch_) return -1;
    const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - quietSince_);
    return static_cast<int>(std::max<long long>(0, (quietLimit_ - passed).count()));
}

void NamePronouncer::fetchEnded(quint64 serial) {
    if (serial != serial_ || !fetch_) return;
    const std::string body = fetch_->result();
    const QString name = fetchName_;
    endFetch();
    const QUrl sound = playableAddress(soundAddressInPage(body));
    if (sound.isEmpty())
        speakLocally(name);
    else
        playSound(name, sound);
}

void NamePronouncer::quietWaitRanOut() {
    if (!fetch_) return;
    // The timer and the clock may disagree by a little (or by much, with a clock a test has set):
    // the clock decides.
    if (const int left = quietTimeLeft(); left > 0) {
        quietTimer_.start(left);
        return;
    }
    fetch_->cancel();
    const QString name = fetchName_;
    endFetch();
    speakLocally(name);
}

void NamePronouncer::endFetch() {
    quietTimer_.stop();
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
    fetch_.reset();
    fetchName_.clear();
}

void NamePronouncer::playSound(const QString& name, const QUrl& address) {
    if (speaker_) speaker_->stop();
    playing_ = address;
    playingName_ = name;
    player_->play(address);
}

void NamePronouncer::speakLocally(const QString& name) {
    player_->stop();
    playing_.clear();
    playingName_.clear();
    if (speaker_) speaker_->speak(name);
}

void NamePronouncer::playerFailed(const QUrl& address) {
    if (playing_.isEmpty() || address != playing_) return;
    const QString name = playingName_;
    speakLocally(name);
}

}  // namespace lumivo::app
