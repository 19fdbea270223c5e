/*
 * Shuffles a list from a seed, so the same seed gives the same order, and takes a seed from the
 * clock.
 */
#include "generation/shuffle.h"

#include <random>

#include "time/clock.h"

namespace lumivo {

void shuffleInPlace(std::vector<std::string>& items, uint32_t seed) {
    std::mt19937 rng(seed);
    // Lists of zero or one item are left as they are.
    if (items.size() < 2) return;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(i, items.size() - 1);
        std::swap(items[i], items[pick(rng)]);
    }
}

uint32_t seedFromClock(const Clock& clock) {
    // Only the low 32 bits of the tick count are kept.
    return static_cast<uint32_t>(clock.now().time_since_epoch().count());
}

}  // namespace lumivo
