#pragma once
// The score of a Chinese name out of 100, from the verdicts of its five grids and three talents.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numerology/char_record.h"
#include "numerology/five_grids.h"
#include "numerology/verdicts.h"

namespace lumivo {

class ReferenceStore;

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
// cache (the family name's from its family records; a missing one counts 0 strokes and no element),
// verdicts from the tables. This is the one score of the program: lists, reports, the scoring page and
// the command line all come here. Allocates nothing
// for the usual names: the texts of the result fit the string's inline buffer.
NameScore scoreName(std::string_view familyName, std::string_view givenName, const CharRecordCache& cache,
                    const VerdictTables& verdicts);
// The same with the family name's records and the given name's in caches of their own.
NameScore scoreName(std::string_view familyName, std::string_view givenName,
                    const CharRecordCache& familyCache, const CharRecordCache& givenCache,
                    const VerdictTables& verdicts);

// A part of a name as scoreName reads it: the records of its first two characters (null for one the
// cache lacks) and its number of characters.
struct PartChars {
    const CharRecord* first = nullptr;
    const CharRecord* second = nullptr;
    size_t count = 0;
};
// The family name's part, from its family records.
PartChars familyPart(std::string_view familyName, const CharRecordCache& cache);
// scoreName over parts already looked up: a caller that holds the records scores without the texts.
NameScore scoreParts(const PartChars& family, const PartChars& given, const VerdictTables& verdicts);

// The traditional strokes of a family name's first two characters as scoreName counts them (from the
// family records), with its number of characters.
PartStrokes familyPartStrokes(std::string_view familyName, const CharRecordCache& cache);
// The score scoreName gives any name whose parts have these traditional strokes: the score depends on
// nothing else, so a caller that knows the counts can score a name without its text.
int32_t scoreOfStrokes(const PartStrokes& family, const PartStrokes& given, const VerdictTables& verdicts);

// Scores typed names one after another (the scoring page, the report, the command line): each distinct
// character is looked up once, the family's by its surname form, and kept for the next name.
class NameScorer {
  public:
    explicit NameScorer(ReferenceStore& store);
    // `familyName` and `givenName` are checked GBK name parts.
    NameScore score(std::string_view familyName, std::string_view givenName);
    // Looks up together the characters (GBK) of names still to come, so that scoring them asks
    // nothing more of the store; known characters are passed over.
    void prefetch(const std::vector<std::string>& familyChars, const std::vector<std::string>& givenChars);
    const VerdictTables& verdicts() const { return verdicts_; }

  private:
    ReferenceStore& store_;
    VerdictTables verdicts_;
    CharRecordCache family_, given_;
};

}  // namespace lumivo
