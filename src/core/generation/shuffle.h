#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivo {

// A Fisher-Yates pass: for each position but the last, exchange it with a position drawn uniformly
// from itself to the end. The generator is seeded from the clock unless a seed is given.
void shuffleInPlace(std::vector<std::string>& items, std::optional<uint32_t> seed = std::nullopt);

}  // namespace lumivo
