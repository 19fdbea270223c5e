#pragma once
// Listed rows made by hand, with the figures a test needs and the others of one plain name.
#include <cstdint>
#include <string>

#include "generation/name_candidate.h"

namespace lumivo::testing {

// family and given are GBK; 13 and 22 strokes, 火土, the grids 12,22,12,22,2 (三才 木木木) unless given.
inline NameCandidate listedRow(std::string family, std::string given, int32_t number, int32_t score,
                               std::string elements, FiveGrids grids = {12, 22, 12, 22, 2}) {
    NameCandidate row;
    row.familyName = std::move(family);
    row.givenName = std::move(given);
    row.number = number;
    row.simplifiedStrokes = 13;
    row.traditionalStrokes = 22;
    row.elements = std::move(elements);
    row.grids = grids;
    row.score = score;
    return row;
}

}  // namespace lumivo::testing
