#include "instance_guard.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>

namespace lumivo::app {

bool InstanceGuard::acquire(const QString& lockPath) {
    if (lock_) return true;
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: the program may run for days. A lock whose process is gone is still
    // recognised as stale and taken over.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

QString InstanceGuard::defaultLockPath() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir(runtime).filePath(QStringLiteral("lumivo.lock"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("lumivo-%1.lock").arg(::getuid()));
}

}  // namespace lumivo::app
