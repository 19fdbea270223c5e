/*
 * Turns two name parts into a NameScore. Each part is split into characters, the records of its
 * first two are looked up in a CharRecordCache, and their traditional strokes feed
 * computeFiveGrids. The six verdict classes of the grids (five numbers, plus the three-talent key
 * built from the last digits of 天格, 人格 and 地格) index a table of weighted sums built on first use,
 * so a score costs one lookup. NameScorer keeps two caches, filled from family and from ordinary
 * records, and adds each unseen character before scoring; prefetch fills them in bulk.
 */
#include "numerology/name_score.h"

#include <array>

#include "numerology/char_record.h"
#include "numerology/verdicts.h"
#include "text/characters.h"

namespace lumivo {
namespace {

// The first two characters of a name part and how many characters it has, without copying.
template <typename Find>
PartChars lookUpPart(std::string_view text, Find&& find) {
    PartChars p;
    // An empty part, or one of blanks only, returns count 0 with both records null.
    if (text.find_first_not_of(' ') == std::string_view::npos) return p;  // splits into nothing
    // characterLength gives 0 at the end of the text, which ends the loop. The count runs past
    // two, so a long part reports its full length while only the first two records are kept.
    for (size_t pos = 0, len; (len = characterLength(text, pos)) != 0; pos += len) {
        if (p.count == 0)
            p.first = find(text.substr(pos, len));
        else if (p.count == 1)
            p.second = find(text.substr(pos, len));
        ++p.count;
    }
    return p;
}

// A character the cache lacks has a null record and counts 0 strokes.
int32_t traditional(const CharRecord* r) {
    return r ? r->traditionalStrokes : 0;
}

// The weighted sum of every combination of six verdict classes, summed once the way a score is
// summed (addWeighted, in order): a score then costs one lookup instead of a chain of conversions.
struct WeightedTotals {
    // 5^6 = 15625 entries, one for each combination of six classes.
    static constexpr int kSize = kVerdictClasses * kVerdictClasses * kVerdictClasses * kVerdictClasses *
                                 kVerdictClasses * kVerdictClasses;
    std::array<float, kSize> totals{};
    WeightedTotals() {
        for (int index = 0; index < kSize; ++index) {
            float total = 0;
            // The index is read as six base-5 digits, most significant first, and verdict k takes
            // digit rest / divisor. For example, index 1 is classes {0,0,0,0,0,1}: 5 + 30 + 20 +
            // 20 + 10 + 0.85 × 15 gives 97.75.
            for (int k = 0, rest = index, divisor = kSize / kVerdictClasses; k < 6;
                 ++k, divisor /= kVerdictClasses) {
                total = addWeighted(total, kClassFactors[rest / divisor], kVerdictWeights[k]);
                rest %= divisor;
            }
            totals[index] = total;
        }
    }
};

float weightedTotal(const int (&classes)[6]) {
    static const WeightedTotals table;
    int index = 0;
    // This packs the classes in the same base-5 order as the constructor, so 天格 is the most
    // significant digit. Each class must be 0..4 or the index leaves the table.
    for (int c : classes) index = index * kVerdictClasses + c;
    return table.totals[index];
}

// The weighted sum of the six verdicts of these grids.
float totalOfGrids(const FiveGrids& grids, const VerdictTables& verdicts) {
    // lastDigit gives -9..9, the range talentClassOfDigits accepts.
    const int32_t tianDigit = lastDigit(grids.tian), renDigit = lastDigit(grids.ren),
                  diDigit = lastDigit(grids.di);
    const int classes[6] = {
        verdicts.numberClass(grids.tian), verdicts.numberClass(grids.ren),
        verdicts.numberClass(grids.di),   verdicts.numberClass(grids.zong),
        verdicts.numberClass(grids.wai),  verdicts.talentClassOfDigits(tianDigit, renDigit, diDigit),
    };
    return weightedTotal(classes);
}

}  // namespace

// Family characters are found through findFamily, the surname records, not through find.
PartChars familyPart(std::string_view familyName, const CharRecordCache& cache) {
    return lookUpPart(familyName, [&](std::string_view c) { return cache.findFamily(c); });
}

NameScore scoreName(std::string_view familyName, std::string_view givenName, const CharRecordCache& cache,
                    const VerdictTables& verdicts) {
    return scoreParts(familyPart(familyName, cache),
                      lookUpPart(givenName, [&](std::string_view c) { return cache.find(c); }), verdicts);
}

PartStrokes familyPartStrokes(std::string_view familyName, const CharRecordCache& cache) {
    const PartChars p = familyPart(familyName, cache);
    // A one-character family gets 0 for its second stroke count, just as scoreParts uses a null
    // second record.
    return {traditional(p.first), p.count > 1 ? traditional(p.second) : 0, p.count};
}

int32_t scoreOfStrokes(const PartStrokes& family, const PartStrokes& given, const VerdictTables& verdicts) {
    // This uses the same totalOfGrids and the same truncation as scoreParts, so it gives the score
    // scoreName gives for these strokes.
    return static_cast<int32_t>(totalOfGrids(computeFiveGrids(family, given), verdicts));
}

NameScore scoreName(std::string_view familyName, std::string_view givenName,
                    const CharRecordCache& familyCache, const CharRecordCache& givenCache,
                    const VerdictTables& verdicts) {
    return scoreParts(lookUpPart(familyName, [&](std::string_view c) { return familyCache.find(c); }),
                      lookUpPart(givenName, [&](std::string_view c) { return givenCache.find(c); }),
                      verdicts);
}

NameScore scoreParts(const PartChars& family, const PartChars& given, const VerdictTables& verdicts) {
    // A part of one character has no second; a part of more uses its first two.
    const CharRecord* f2 = family.count > 1 ? family.second : nullptr;
    const CharRecord* g2 = given.count > 1 ? given.second : nullptr;

    NameScore r;
    // The grids take the strokes of the first two characters and the full character count of each
    // part.
    r.grids = computeFiveGrids({traditional(family.first), traditional(f2), family.count},
                               {traditional(given.first), traditional(g2), given.count});
    // The element text is gathered in a local buffer and assigned once: usually 8 bytes or less.
    char elements[32];
    size_t elementBytes = 0;
    for (const CharRecord* c : {family.first, f2, given.first, g2}) {
        // A missing record adds neither strokes nor element text; f2 and g2 are null for a
        // one-character part.
        if (c == nullptr) continue;
        r.simplifiedTotal += c->simplifiedStrokes;
        // When an element would overflow the 32 bytes, the buffered text and then that element go
        // straight into elementText and the buffer restarts, which keeps the order of the
        // elements.
        if (elementBytes + c->element.size() <= sizeof elements) {
            c->element.copy(elements + elementBytes, c->element.size());
            elementBytes += c->element.size();
        } else {
            r.elementText.append(elements, elementBytes).append(c->element);
            elementBytes = 0;
        }
    }
    r.elementText.append(elements, elementBytes);
    // The traditional total is the 总格 itself, not a separate sum.
    r.traditionalTotal = r.grids.zong;
    r.talentKey =
        threeTalentKeyOfDigits(lastDigit(r.grids.tian), lastDigit(r.grids.ren), lastDigit(r.grids.di));
    const float total = totalOfGrids(r.grids, verdicts);
    r.total = total;
    // The score truncates toward zero: 97.75 becomes 97.
    r.score = static_cast<int32_t>(total);
    return r;
}


// The verdicts are loaded once here. The store is held by reference, so it must outlive the
// scorer.
NameScorer::NameScorer(ReferenceStore& store) : store_(store), verdicts_(VerdictTables::load(store)) {}

NameScore NameScorer::score(std::string_view familyName, std::string_view givenName) {
    // Every character of the part is cached before scoreName runs, including those past the first
    // two, so scoreName's lookups find all of them.
    for (size_t pos = 0, len; (len = characterLength(familyName, pos)) != 0; pos += len) {
        const std::string_view c = familyName.substr(pos, len);
        if (family_.find(c) == nullptr) family_.add(lookupFamilyCharRecord(store_, c));
    }
    for (size_t pos = 0, len; (len = characterLength(givenName, pos)) != 0; pos += len) {
        const std::string_view c = givenName.substr(pos, len);
        if (given_.find(c) == nullptr) given_.add(lookupCharRecord(store_, c));
    }
    return scoreName(familyName, givenName, family_, given_, verdicts_);
}

void NameScorer::prefetch(const std::vector<std::string>& familyChars,
                          const std::vector<std::string>& givenChars) {
    // Only characters the cache lacks go to the store; repeats within one list are not removed
    // here.
    auto unknown = [](const std::vector<std::string>& chars, const CharRecordCache& cache) {
        std::vector<std::string> out;
        for (const std::string& c : chars)
            if (cache.find(c) == nullptr) out.push_back(c);
        return out;
    };
    for (CharRecord& r : lookupFamilyCharRecords(store_, unknown(familyChars, family_)))
        family_.add(std::move(r));
    for (CharRecord& r : lookupCharRecords(store_, unknown(givenChars, given_))) given_.add(std::move(r));
}

}  // namespace lumivo
