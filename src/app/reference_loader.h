#pragma once
// Loads the reference data on a thread of its own, so that the window is live while the copy runs.
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "refdata/reference_store.h"

namespace lumivo::app {

class ReferenceLoader : public QObject {
    Q_OBJECT
  public:
    explicit ReferenceLoader(ReferenceStore& store, QObject* parent = nullptr);
    ~ReferenceLoader() override;  // stops the load and closes the store

    // Starts the load of `dataFile` into the store and returns at once. Only the first call loads.
    void start(const QString& dataFile);

    // The shutdown of the store: interrupts a copy that is still running, waits until the loader
    // thread has ended and closes the store, so no thread uses the store after this returns. A failure
    // caused by this interruption is never reported. Safe to call more than once.
    void stopAndClose();

    bool running() const;

  Q_SIGNALS:
    // On the interface thread: the message that the load failed with (never after stopAndClose).
    void loadFailed(const QString& message);
    // On the interface thread, when the load has ended either way (never after stopAndClose). Nothing
    // in the program waits for it; tests and measurements do.
    void finished(bool loaded);

  private:
    void run(const std::string& dataFile);

    ReferenceStore& store_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool done_ = true;
};

}  // namespace lumivo::app
