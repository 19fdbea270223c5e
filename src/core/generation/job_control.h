#pragma once
// Pause, continue and cancel of a running job, and the wait for a message the user must close.
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace lumivo {

struct JobControlState {
    std::mutex mutex;
    std::condition_variable changed;
    bool paused = false;
    bool cancelled = false;
    bool finished = false;
    bool messageOpen = false;
    // Set whenever pause or cancel is asked for, so that the hot loop only reads one atomic.
    std::atomic<bool> attention{false};

    // Between two steps: returns false when the job must stop. Blocks while paused; `onPause` runs
    // once before blocking (to hand over what the job holds).
    template <typename OnPause>
    bool checkpoint(OnPause&& onPause) {
        if (!attention.load(std::memory_order_relaxed)) return true;
        std::unique_lock lock(mutex);
        if (paused && !cancelled) {
            lock.unlock();
            onPause();
            lock.lock();
            changed.wait(lock, [&] { return !paused || cancelled; });
        }
        return !cancelled;
    }
    bool checkpoint() {
        return checkpoint([] {});
    }
};

}  // namespace lumivo
