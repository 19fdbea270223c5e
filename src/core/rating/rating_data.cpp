#include "rating/rating_data.h"

#include <algorithm>

#include "generation/builtin_lists.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

const std::string kNone;

// The keys of the two-character names of a classic list.
std::vector<uint32_t> classicNameKeys(BuiltinList list) {
    std::vector<uint32_t> keys;
    for (const std::string& name : splitAtCommas(builtinList(list))) {
        std::vector<std::string> chars = splitCharacters(name);
        if (chars.size() != 2) continue;
        const uint16_t a = RatingData::codeOf(chars[0]), b = RatingData::codeOf(chars[1]);
        if (a != 0 && b != 0) keys.push_back(RatingData::wordKey(a, b));
    }
    return keys;
}

}  // namespace

uint16_t RatingData::codeOf(std::string_view character) {
    if (character.size() != 2) return 0;
    return static_cast<uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                 static_cast<unsigned char>(character[1]));
}

RatingData RatingData::load(ReferenceStore& store) {
    return load(store, nullptr);
}

RatingData RatingData::load(ReferenceStore& store, const NameSoundData& sound) {
    return load(store, &sound);
}

RatingData RatingData::load(ReferenceStore& store, const NameSoundData* sound) {
    RatingData data;
    store.forEachRow("select * from ND_字评级"_gbk, {}, [&](const Statement& row) {
        const uint16_t code = codeOf(row.text(charrating::kHanzi));
        if (code == 0) return;
        const std::string grade = row.text(charrating::kGrade);
        const CharGrade g = grade == "佳"_gbk   ? CharGrade::Fine
                            : grade == "慎"_gbk ? CharGrade::Doubtful
                                                : CharGrade::Usable;
        // A reason is said only of a 慎 character.
        data.setCharacter(code, g, row.text(charrating::kDoubling) == "否"_gbk,
                          g == CharGrade::Doubtful ? row.text(charrating::kReason) : std::string());
    });
    store.forEachRow("select * from ND_常用词"_gbk, {}, [&](const Statement& row) {
        std::vector<std::string> chars = splitCharacters(row.text(everydayword::kWord));
        if (chars.size() != 2) return;
        const uint16_t a = codeOf(chars[0]), b = codeOf(chars[1]);
        if (a != 0 && b != 0) data.addEverydayWord(wordKey(a, b), row.text(everydayword::kReason));
    });
    // Rare: outside the standard characters; with no such list in the data nothing is rare.
    std::vector<bool> common(65536);
    bool anyCommon = false;
    if (sound != nullptr) {
        anyCommon = sound->hasStandardList();
        for (size_t code = 0x8000; code < common.size(); ++code)
            common[code] = sound->isStandardCode(static_cast<uint16_t>(code));
    } else {
        store.forEachRow("select * from ND_常用字"_gbk, {}, [&](const Statement& row) {
            if (const uint16_t code = codeOf(row.text(commonchar::kHanzi))) {
                common[code] = true;
                anyCommon = true;
            }
        });
    }
    if (anyCommon)
        for (size_t code = 0x8000; code < common.size(); ++code)
            if (!common[code]) data.flags_[code] |= kRare;
    data.classicMale_ = classicNameKeys(BuiltinList::ClassicMaleNames);
    data.classicFemale_ = classicNameKeys(BuiltinList::ClassicFemaleNames);
    for (auto [keys, flag] : {std::pair{&data.classicMale_, kStartsClassicMale},
                              std::pair{&data.classicFemale_, kStartsClassicFemale}}) {
        std::sort(keys->begin(), keys->end());
        keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
        for (uint32_t key : *keys) data.flags_[key >> 16] |= flag;
    }
    return data;
}

void RatingData::addKey(std::vector<uint32_t>& sortedKeys, uint8_t startsFlag, uint32_t key) {
    auto at = std::lower_bound(sortedKeys.begin(), sortedKeys.end(), key);
    if (at == sortedKeys.end() || *at != key) sortedKeys.insert(at, key);
    flags_[key >> 16] |= startsFlag;
}

bool RatingData::holds(const std::vector<uint32_t>& sortedKeys, uint8_t startsFlag, uint32_t key) const {
    return (flags_[key >> 16] & startsFlag) && std::binary_search(sortedKeys.begin(), sortedKeys.end(), key);
}

void RatingData::setCharacter(uint16_t code, CharGrade grade, bool refusesDoubling, std::string reason,
                              bool rare) {
    const uint8_t kept = flags_[code] & (kRare | kStartsEveryday | kStartsClassicMale | kStartsClassicFemale);
    flags_[code] = static_cast<uint8_t>(kept | static_cast<uint8_t>(grade) |
                                        (refusesDoubling ? kNoDoubling : 0) | (rare ? kRare : 0));
    if (reason.empty())
        reasons_.erase(code);
    else
        reasons_[code] = std::move(reason);
}

void RatingData::addEverydayWord(uint32_t key, std::string reason) {
    addKey(everydayKeys_, kStartsEveryday, key);
    everyday_[key] = std::move(reason);
}

const std::string& RatingData::reasonOf(uint16_t code) const {
    auto it = reasons_.find(code);
    return it == reasons_.end() ? kNone : it->second;
}

const std::string& RatingData::everydayReason(uint32_t key) const {
    auto it = everyday_.find(key);
    return it == everyday_.end() ? kNone : it->second;
}

bool RatingData::isClassicName(uint32_t key, std::string_view sex) const {
    if (sex == "男"_gbk) return holds(classicMale_, kStartsClassicMale, key);
    if (sex == "女"_gbk) return holds(classicFemale_, kStartsClassicFemale, key);
    return holds(classicMale_, kStartsClassicMale, key) || holds(classicFemale_, kStartsClassicFemale, key);
}

}  // namespace lumivo
