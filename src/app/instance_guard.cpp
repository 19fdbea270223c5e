/*
 * A non-blocking QLockFile marks the running instance. Only after acquire succeeds does
 * listenForLaterStarts open a local server at the lock path plus ".socket". A later start that
 * fails to lock calls askToComeForward, and each connection it makes runs the running instance's
 * comeForward.
 */
#include "instance_guard.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace lumivo::app {

bool InstanceGuard::acquire(const QString& lockPath) {
    // With a lock already held this returns true even for a different path; the new path is
    // ignored.
    if (lock_) return true;
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: the program may run for days. A lock whose process is gone is still
    // recognised as stale and taken over.
    lock->setStaleLockTime(0);
    // A zero timeout makes tryLock return at once.
    if (!lock->tryLock(0)) return false;
    // Stored only on success, so held() stays false after a failure.
    lock_ = std::move(lock);
    lockPath_ = lockPath;
    return true;
}

bool InstanceGuard::listenForLaterStarts(QObject* context, std::function<void()> comeForward) {
    if (!lock_) return false;
    const QString path = socketPath(lockPath_);
    // Whoever held the lock before is gone, and so is whoever listened here.
    QLocalServer::removeServer(path);
    server_ = std::make_unique<QLocalServer>();
    // Only the same user can connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        server_.reset();
        return false;
    }
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, context,
                     [server, comeForward = std::move(comeForward)] {
                         // Every pending connection is drained, and each one runs comeForward
                         // once. The byte the client writes is never read.
                         while (QLocalSocket* later = server->nextPendingConnection()) {
                             later->disconnectFromServer();
                             later->deleteLater();
                             comeForward();
                         }
                     });
    return true;
}

void InstanceGuard::askToComeForward(const QString& lockPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(lockPath));
    // Without a listener it returns quietly after at most 1000 ms. Writing may take another 1000
    // ms.
    if (!socket.waitForConnected(1000)) return;
    socket.write("1");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
}

QString InstanceGuard::defaultLockPath() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir(runtime).filePath(QStringLiteral("lumivo.lock"));
    // The user id in the file name keeps users apart in a shared temporary folder. A relative
    // XDG_RUNTIME_DIR is ignored as well.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("lumivo-%1.lock").arg(::getuid()));
}

}  // namespace lumivo::app
