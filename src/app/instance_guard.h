#pragma once
// The single-instance guard: a lock file in the user's runtime folder, held for the life of the
// process. The desktop's own lock rules make it system-wide for the user; a lock left by a process
// that died is taken over.
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace lumivo::app {

class InstanceGuard {
  public:
    // True when this process now holds the lock at `lockPath` (or held it already); false when
    // another live process holds it or the lock cannot be made at all.
    bool acquire(const QString& lockPath);
    bool held() const { return lock_ != nullptr; }

    // Once the lock is held: a later start that asks (askToComeForward) runs `comeForward`, while
    // `context` lives. False when no one could reach this instance.
    bool listenForLaterStarts(QObject* context, std::function<void()> comeForward);
    // A start that found the lock held asks the running instance to bring its window to the front; it
    // waits a moment at most and never fails loudly.
    static void askToComeForward(const QString& lockPath);

    // $XDG_RUNTIME_DIR/lumivo.lock; without that variable, a per-user file in the temporary folder.
    static QString defaultLockPath();

  private:
    static QString socketPath(const QString& lockPath) { return lockPath + QStringLiteral(".socket"); }

    std::unique_ptr<QLockFile> lock_;
    QString lockPath_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace lumivo::app
