/*
 * Supplies the real clock: now reads the steady clock, and today breaks the current calendar time
 * into local date fields.
 */
#include "time/clock.h"

#include <ctime>

namespace lumivo {
namespace {

class MachineClock : public Clock {
  public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    CalendarDay today() const override {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        // If local time cannot be worked out, the day comes back as all zeros.
        if (localtime_r(&t, &local) == nullptr) return {};
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
};

}  // namespace

const Clock& systemClock() {
    static const MachineClock clock;
    return clock;
}

}  // namespace lumivo
