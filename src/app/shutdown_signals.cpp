/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal. The handler only writes the signal number as
 * one byte to a socket pair. A socket notifier on the other end reads the bytes in the event loop
 * and emits received for each one. The destructor restores the default actions before it closes
 * the sockets.
 */
#include "shutdown_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace lumivo::app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int gSocketPair[2] = {-1, -1};  // [0] written by the handler, [1] read by the event loop

void onSignal(int signalNumber) {
    const int saved = errno;  // a handler must leave errno as it found it
    const auto byte = static_cast<unsigned char>(signalNumber);
    // write may be called from a handler; the socket is non-blocking, so a full buffer drops the
    // byte rather than blocking the handler.
    [[maybe_unused]] ssize_t written = ::write(gSocketPair[0], &byte, 1);
    errno = saved;
}

}  // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    // On failure no handler is installed, so the signals keep their default actions and received
    // is never emitted.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSocketPair) != 0) return;
    notifier_ = new QSocketNotifier(gSocketPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals) ::sigaction(signalNumber, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
    struct sigaction action {};
    // The defaults go back before the sockets close, so a late signal never writes to a closed
    // descriptor.
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals) ::sigaction(signalNumber, &action, nullptr);
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : gSocketPair) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Reads until the non-blocking socket is empty, so signals that arrive before a single wakeup each
// give their own received.
void ShutdownSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(gSocketPair[1], &byte, 1) == 1) Q_EMIT received(byte);
}

}  // namespace lumivo::app
