/*
 * Maps verdict words to five classes and their factors, and reads single verdicts straight from
 * the store. VerdictTables holds numbers 0..1023 in direct arrays with a class precomputed for
 * each, and any other Id in a map. Three-talent verdicts sit in a map plus a 216-entry class table
 * indexed by three element slots. load fills everything from two full scans and then recomputes
 * the talent classes once; familyTianGeVerdict answers from the tables.
 */
#include "numerology/verdicts.h"

#include "numerology/char_record.h"
#include "numerology/five_grids.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

int verdictClass(std::string_view verdict) {
    if (verdict == "大吉"_gbk || verdict == "吉"_gbk) return 0;
    if (verdict == "中"_gbk) return 1;
    if (verdict == "凶"_gbk) return 2;
    if (verdict == "大凶"_gbk) return 3;
    // Any other word, "" included, is class 4, whose factor is 0.
    return 4;
}

float verdictFactor(std::string_view verdict) {
    return kClassFactors[verdictClass(verdict)];
}

std::string numberVerdict(ReferenceStore& store, int32_t n) {
    const SqlValue key[] = {int64_t{n}};
    return store.select("select * from ND_八一灵动数 where Id=?"_gbk, key).text(number::kVerdict);
}

std::string threeTalentVerdict(ReferenceStore& store, std::string_view key) {
    const SqlValue bound[] = {std::string(key)};
    return store.select("select * from ND_三才配置 where 三才=?"_gbk, bound).text(talent::kVerdict);
}

VerdictTables::VerdictTables() : numberDirect_(kDirect), numberSet_(kDirect, false) {
    // Before any row is set, every direct number has the class of "" (4), and the talent classes
    // are computed over an empty map, so all of them are 4 as well.
    numberClasses_.fill(static_cast<uint8_t>(verdictClass("")));
    refreshTalentFactors();
}

VerdictTables VerdictTables::load(ReferenceStore& store) {
    VerdictTables t;
    // Rows come in insertion order, which is the order a keyed query finds them in.
    store.forEachRow("select Id, 吉凶 from ND_八一灵动数"_gbk, {},
                     [&](const Statement& row) { t.setNumber(row.integer(0), row.text(1)); });
    // The factors are worked out once, after the last row, not after each as setTalent does.
    store.forEachRow("select 三才, 吉凶 from ND_三才配置"_gbk, {},
                     [&](const Statement& row) { t.talents_.emplace(row.text(0), row.text(1)); });
    t.refreshTalentFactors();
    return t;
}

void VerdictTables::setNumber(int32_t n, std::string verdict) {
    if (n >= 0 && n < kDirect) {
        // The first verdict of a number wins and later duplicates are ignored; emplace below keeps
        // the first verdict for other Ids too.
        if (numberSet_[n]) return;
        numberSet_[n] = true;
        numberClasses_[n] = static_cast<uint8_t>(verdictClass(verdict));
        numberDirect_[n] = std::move(verdict);
    } else {
        numberOther_.emplace(n, std::move(verdict));
    }
}

void VerdictTables::setTalent(std::string key, std::string verdict) {
    // Only a new key triggers the full recompute of all 216 classes.
    if (talents_.emplace(std::move(key), std::move(verdict)).second) refreshTalentFactors();
}

const std::string& VerdictTables::number(int32_t n) const {
    static const std::string kNone;
    if (n >= 0 && n < kDirect) return numberDirect_[n];
    auto it = numberOther_.find(n);
    return it == numberOther_.end() ? kNone : it->second;
}

const std::string& VerdictTables::talent(std::string_view key) const {
    static const std::string kNone;
    auto it = talents_.find(key);
    return it == talents_.end() ? kNone : it->second;
}

void VerdictTables::refreshTalentFactors() {
    // Each slot 0..4 takes one digit that elementSlot places there, so that digit's element names
    // the slot; -1 falls into slot 5.
    static constexpr int32_t kDigitOfSlot[6] = {1, 3, 5, 7, 9, -1};
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                std::string key;
                key += elementOfNumber(kDigitOfSlot[a]);
                key += elementOfNumber(kDigitOfSlot[b]);
                key += elementOfNumber(kDigitOfSlot[c]);
                // (a * 6 + b) * 6 + c is the same layout talentClassOfDigits reads.
                talentClasses_[(a * 6 + b) * 6 + c] = static_cast<uint8_t>(verdictClass(talent(key)));
            }
}

std::string familyTianGeVerdict(std::string_view familyName, const CharRecordCache& cache,
                                const VerdictTables& verdicts) {
    auto strokes = [&](std::string_view c) {
        const CharRecord* r = cache.findFamily(c);
        return r ? r->traditionalStrokes : 0;
    };
    std::vector<std::string> chars = splitCharacters(familyName);
    int32_t tian = 0;  // no characters at all: the sum of two missing characters
    // One character: a 7-stroke surname gives 天格 8.
    if (chars.size() == 1)
        tian = strokes(chars[0]) + 1;
    else if (chars.size() > 1)
        tian = strokes(chars[0]) + strokes(chars[1]);
    // A 天格 with no row gives "".
    return verdicts.number(tian);
}

}  // namespace lumivo
