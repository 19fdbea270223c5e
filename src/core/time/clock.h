#pragma once
// Time as a value that comes in from outside: the program reads the steady clock through this
// interface, and a test sets the time it needs instead of waiting for it.
#include <chrono>

namespace lumivo {

class Clock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

// The machine's steady clock; the one every part uses unless it is handed another.
const Clock& systemClock();

// A clock that stands still until it is moved; for tests.
class ManualClock : public Clock {
  public:
    TimePoint now() const override { return now_; }
    void advance(std::chrono::milliseconds by) { now_ += by; }

  private:
    TimePoint now_{};
};

}  // namespace lumivo
