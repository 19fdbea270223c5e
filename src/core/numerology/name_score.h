#pragma once
// The score of a Chinese name out of 100, from the verdicts of its five grids and three talents.
#include <cstdint>
#include <string>
#include <string_view>

#include "numerology/five_grids.h"

namespace lumivo {

class CharRecordCache;
class VerdictTables;

struct NameScore {
    int32_t score = 0;
    FiveGrids grids;
    std::string talentKey;    // GBK, three elements
    std::string elementText;  // GBK, the elements of up to four characters
    int32_t simplifiedTotal = 0;
    int32_t traditionalTotal = 0;
    float total = 0;  // the unrounded single-precision sum the score is cut from
};

// Weights of the six verdicts: 天格, 人格, 地格, 总格, 外格, three talents.
inline constexpr int32_t kVerdictWeights[6] = {5, 30, 20, 20, 10, 15};

// Adds one weighted verdict the way the score has always been summed: the product in double
// precision, the running total rounded back to single precision after every step.
inline float addWeighted(float total, float factor, int32_t weight) {
    return static_cast<float>(static_cast<double>(total) + static_cast<double>(factor) * weight);
}

// Scores family + given (GBK; the first two characters of each part count). Characters come from the
// cache (a missing one counts 0 strokes and no element), verdicts from the tables. Allocates nothing
// for the usual names: the texts of the result fit the string's inline buffer.
NameScore scoreName(std::string_view familyName, std::string_view givenName, const CharRecordCache& cache,
                    const VerdictTables& verdicts);

}  // namespace lumivo
