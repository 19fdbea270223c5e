#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lumivo {

class Clock;

// A Fisher-Yates pass: for each position but the last, exchange it with a position drawn uniformly
// from itself to the end, the generator seeded with `seed`.
void shuffleInPlace(std::vector<std::string>& items, uint32_t seed);

// A seed that differs from run to run: the clock's count at this moment.
uint32_t seedFromClock(const Clock& clock);

}  // namespace lumivo
