#include "generation/shuffle.h"

#include <chrono>
#include <random>

namespace lumivo {

void shuffleInPlace(std::vector<std::string>& items, std::optional<uint32_t> seed) {
    std::mt19937 rng(
        seed ? *seed
             : static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    if (items.size() < 2) return;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(i, items.size() - 1);
        std::swap(items[i], items[pick(rng)]);
    }
}

}  // namespace lumivo
