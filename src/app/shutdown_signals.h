#pragma once
// SIGTERM (a system shutdown, a logout, kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal
// gone) end the program through its normal shutdown, so that the settings are saved. The signal
// handler only writes a byte into a socket pair; the event loop reads it and emits `received`.
#include <QObject>

class QSocketNotifier;

namespace lumivo::app {

class ShutdownSignals : public QObject {
    Q_OBJECT
  public:
    // Installs the handlers; one object per process. A signal that arrives before it exists ends the
    // process the system's way.
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

  Q_SIGNALS:
    void received(int signalNumber);

  private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumivo::app
