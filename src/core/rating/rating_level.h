#pragma once
// The four levels of 名字评价, ordered so that a better name compares greater.
#include <cstdint>
#include <string>

namespace lumivo {

enum class RatingLevel : uint8_t { None = 0, Poor = 1, Fair = 2, Good = 3, Excellent = 4 };

// 优 良 中 差 (GBK); "" for None.
const std::string& ratingLevelText(RatingLevel level);

}  // namespace lumivo
