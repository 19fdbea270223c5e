#include "time/clock.h"

namespace lumivo {
namespace {

class SteadyClock : public Clock {
  public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

const Clock& systemClock() {
    static const SteadyClock clock;
    return clock;
}

}  // namespace lumivo
