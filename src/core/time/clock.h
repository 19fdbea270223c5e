#pragma once
// Time as a value that comes in from outside: the program reads the machine's clocks through this
// interface, and a test sets the time it needs instead of waiting for it.
#include <chrono>

namespace lumivo {

// A day of the civil calendar, as the local time zone has it.
struct CalendarDay {
    int year = 0, month = 0, day = 0;  // month and day from 1
    bool operator==(const CalendarDay&) const = default;
};

class Clock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    // A point of a steady count that never goes back: for intervals and seeds, not for dates.
    virtual TimePoint now() const = 0;
    // Today's date where the user is.
    virtual CalendarDay today() const = 0;
};

// The machine's clocks; the one every part uses unless it is handed another.
const Clock& systemClock();

// A clock that stands still until it is moved; for tests.
class ManualClock : public Clock {
  public:
    TimePoint now() const override { return now_; }
    CalendarDay today() const override { return today_; }
    void advance(std::chrono::milliseconds by) { now_ += by; }
    void setToday(CalendarDay day) { today_ = day; }

  private:
    TimePoint now_{};
    CalendarDay today_{2000, 1, 1};
};

}  // namespace lumivo
