#include "reference_loader.h"

#include "gbk_text.h"
#include "refdata/reference_load.h"

namespace lumivo::app {

ReferenceLoader::ReferenceLoader(ReferenceStore& store, QObject* parent) : QObject(parent), store_(store) {}

ReferenceLoader::~ReferenceLoader() {
    stopAndClose();
}

void ReferenceLoader::start(const QString& dataFile) {
    if (thread_.joinable() || stopping_) return;
    {
        std::lock_guard guard(mutex_);
        done_ = false;
    }
    thread_ = std::thread(&ReferenceLoader::run, this, dataFile.toStdString());
}

void ReferenceLoader::run(const std::string& dataFile) {
    bool loaded = loadReferenceData(store_, dataFile, [this](const std::string& message) {
        if (stopping_) return;
        QString text = fromGbk(message);
        // Queued to this object: the interface thread shows it; an event still pending when the loader
        // is destroyed is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                if (!stopping_) Q_EMIT loadFailed(text);
            },
            Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        this,
        [this, loaded] {
            if (!stopping_) Q_EMIT finished(loaded);
        },
        Qt::QueuedConnection);
    {
        std::lock_guard guard(mutex_);
        done_ = true;
    }
    doneChanged_.notify_all();
}

bool ReferenceLoader::running() const {
    std::lock_guard guard(mutex_);
    return !done_;
}

void ReferenceLoader::stopAndClose() {
    stopping_ = true;
    // Shutting the store down interrupts a running statement and waits for the calls in flight; the
    // loader then fails fast, and a load that had not yet opened the store can no longer open it.
    store_.shutDown();
    if (thread_.joinable()) thread_.join();
}

}  // namespace lumivo::app
