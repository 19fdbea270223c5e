#pragma once
// The single-instance guard: a lock file in the user's runtime folder, held for the life of the
// process. The desktop's own lock rules make it system-wide for the user; a lock left by a process
// that died is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

namespace lumivo::app {

class InstanceGuard {
  public:
    // True when this process now holds the lock at `lockPath` (or held it already); false when
    // another live process holds it or the lock cannot be made at all.
    bool acquire(const QString& lockPath);
    bool held() const { return lock_ != nullptr; }

    // $XDG_RUNTIME_DIR/lumivo.lock; without that variable, a per-user file in the temporary folder.
    static QString defaultLockPath();

  private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace lumivo::app
