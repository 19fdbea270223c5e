#pragma once
// Cleaning of the word explanations of cnchar-data before they are shown. The package carries faults
// of its conversion: the headword left as the placeholder ～ and the example separator as ㄧ, the
// colon between a sense and its examples lost, entries that only point to themselves, garbage
// symbols and Latin letters, and measurements whose decimal point was lost (体长22～45米).
#include <cstddef>
#include <string>
#include <string_view>

namespace lumivo::namedata {

struct CleaningStats {
    size_t examplesDropped = 0;     // senses whose glued examples were cut off
    size_t selfReferences = 0;      // senses that only point to the headword itself
    size_t measurements = 0;        // senses with a measured range that may have lost its decimal point
    size_t emptyEntries = 0;        // entries with no sense left
    size_t straySymbolEntries = 0;  // entries with symbols or Latin letters outside the Chinese text
};

// The senses of `meaning` that can be shown, one per line (the numbering removed), the headword
// `word` put back where the package left a placeholder; "" when nothing is left.
std::string cleanMeaning(const std::string& word, std::string_view meaning, CleaningStats& stats);

}  // namespace lumivo::namedata
