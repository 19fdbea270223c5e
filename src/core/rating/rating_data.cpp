#include "rating/rating_data.h"

#include "generation/builtin_lists.h"
#include "refdata/reference_store.h"
#include "refdata/schema.h"
#include "sound/sound_data.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

const std::string kNone;

// The first words of a 慎 character's reason that say the character alone makes a given name no name:
// it names an everyday thing (an object, food, an animal, a body part, a tool …), it is a function word
// or a kin word, an element of chemistry, or its sense is unseemly or lowly in a name.
bool reasonSinksAName(std::string_view reason) {
    static const std::string kKinds[] = {
        "日常器物"_gbk, "日常处所"_gbk, "饮食"_gbk,     "动物名"_gbk,   "身体部位"_gbk, "衣物"_gbk,
        "床上用品"_gbk, "农具"_gbk,     "工具"_gbk,     "渔具"_gbk,     "马具"_gbk,     "车具"_gbk,
        "船具"_gbk,     "建筑构件"_gbk, "病症用字"_gbk, "字义不雅"_gbk, "虚词"_gbk,     "副词"_gbk,
        "助动词"_gbk,   "介词"_gbk,     "代词"_gbk,     "连词"_gbk,     "助词"_gbk,     "亲属称谓"_gbk,
        "化学元素"_gbk, "义不宜名"_gbk, "字义不庄"_gbk, "字义卑下"_gbk};
    for (const std::string& kind : kKinds)
        if (reason.starts_with(kind)) {
            const std::string_view rest = reason.substr(kind.size());
            if (rest.empty() || rest.starts_with("，"_gbk) || rest.starts_with("（"_gbk) ||
                rest.starts_with("；"_gbk) || rest.starts_with("、"_gbk))
                return true;
        }
    return false;
}

// The two-character names of a classic list as keys.
void addClassicNames(std::unordered_set<uint32_t>& into, BuiltinList list) {
    for (const std::string& name : splitAtCommas(builtinList(list))) {
        std::vector<std::string> chars = splitCharacters(name);
        if (chars.size() != 2) continue;
        const uint16_t a = RatingData::codeOf(chars[0]), b = RatingData::codeOf(chars[1]);
        if (a != 0 && b != 0) into.insert(RatingData::wordKey(a, b));
    }
}

// Marks the characters that at least three names of a classic list use: a character the list's
// families choose, not a one-off.
void markNameStock(std::array<uint8_t, 65536>& flags, BuiltinList list, uint8_t bit) {
    std::array<uint8_t, 65536> uses{};
    for (const std::string& name : splitAtCommas(builtinList(list)))
        for (const std::string& c : splitCharacters(name))
            if (const uint16_t code = RatingData::codeOf(c); code != 0 && uses[code] < 255) ++uses[code];
    for (size_t code = 0; code < uses.size(); ++code)
        if (uses[code] >= 3) flags[code] |= bit;
}

// How often each character stands in the names of a classic list.
std::array<uint16_t, 65536> uses(BuiltinList list) {
    std::array<uint16_t, 65536> out{};
    for (const std::string& name : splitAtCommas(builtinList(list)))
        for (const std::string& c : splitCharacters(name))
            if (const uint16_t code = RatingData::codeOf(c); code != 0 && out[code] < 60000) ++out[code];
    return out;
}

}  // namespace

NameSex RatingData::sexOf(std::string_view sex) {
    return sex == "男"_gbk ? NameSex::Male : sex == "女"_gbk ? NameSex::Female : NameSex::Either;
}

RatingData RatingData::load(ReferenceStore& store) {
    RatingData data;
    store.forEachRow("select * from ND_字评级"_gbk, {}, [&](const Statement& row) {
        const uint16_t code = codeOf(row.text(charrating::kHanzi));
        if (code == 0) return;
        const std::string grade = row.text(charrating::kGrade);
        const CharGrade g = grade == "佳"_gbk   ? CharGrade::Fine
                            : grade == "慎"_gbk ? CharGrade::Doubtful
                                                : CharGrade::Usable;
        data.setCharacter(code, g, row.text(charrating::kDoubling) == "否"_gbk,
                          row.text(charrating::kReason));
    });
    store.forEachRow("select * from ND_常用词"_gbk, {}, [&](const Statement& row) {
        std::vector<std::string> chars = splitCharacters(row.text(everydayword::kWord));
        if (chars.size() != 2) return;
        const uint16_t a = codeOf(chars[0]), b = codeOf(chars[1]);
        if (a != 0 && b != 0) data.addEverydayWord(wordKey(a, b), row.text(everydayword::kReason));
    });
    store.forEachRow("select * from ND_字性别"_gbk, {}, [&](const Statement& row) {
        data.setSex(codeOf(row.text(charsex::kHanzi)), row.text(charsex::kSex));
    });
    // Rare: outside the 8,105 standard characters; with no such list in the data nothing is rare. The
    // list is the one the sound checks read, so it is read once for both.
    const std::shared_ptr<const NameSoundData> sound = NameSoundData::shared(store);
    if (sound->hasStandardList())
        for (size_t code = 0x8000; code < data.flags_.size(); ++code)
            if (!sound->isStandardCode(static_cast<uint16_t>(code))) data.flags_[code] |= kRare;
    // What the built-in lists say is the same for every run: worked out once per process.
    static const RatingData lists = fromBuiltinLists();
    for (size_t code = 0; code < data.flags_.size(); ++code) data.flags_[code] |= lists.flags_[code];
    for (size_t code = 0; code < data.extra_.size(); ++code) data.extra_[code] |= lists.extra_[code];
    data.classicMale_ = lists.classicMale_;
    data.classicFemale_ = lists.classicFemale_;
    for (size_t word = 0; word < data.pairBits_.size(); ++word) data.pairBits_[word] |= lists.pairBits_[word];
    return data;
}

std::shared_ptr<const RatingData> RatingData::shared(ReferenceStore& store) {
    return store.derived<RatingData>(&RatingData::load);
}

RatingData RatingData::fromBuiltinLists() {
    RatingData data;
    markNameStock(data.flags_, BuiltinList::ClassicMaleNames, kMaleStock);
    markNameStock(data.flags_, BuiltinList::ClassicFemaleNames, kFemaleStock);
    // A lean needs five names of one sex and three times as many as of the other: 语 (18 girls', 2
    // boys') and 桐 (5, 1) lean to girls, 遥 (19 boys', no girl's) to boys.
    const auto male = uses(BuiltinList::ClassicMaleNames), female = uses(BuiltinList::ClassicFemaleNames);
    for (size_t code = 0; code < male.size(); ++code) {
        if (female[code] >= 5 && female[code] >= 3 * male[code]) data.setLean(uint16_t(code), "女"_gbk);
        if (male[code] >= 5 && male[code] >= 3 * female[code]) data.setLean(uint16_t(code), "男"_gbk);
    }
    addClassicNames(data.classicMale_, BuiltinList::ClassicMaleNames);
    addClassicNames(data.classicFemale_, BuiltinList::ClassicFemaleNames);
    for (uint32_t key : data.classicMale_) data.markPair(kMalePair, key);
    for (uint32_t key : data.classicFemale_) data.markPair(kFemalePair, key);
    return data;
}

void RatingData::setCharacter(uint16_t code, CharGrade grade, bool refusesDoubling, std::string reason,
                              bool rare) {
    const uint8_t kept = flags_[code] & (kRare | kMale | kFemale | kMaleStock | kFemaleStock);
    flags_[code] = static_cast<uint8_t>(kept | static_cast<uint8_t>(grade) |
                                        (refusesDoubling ? kNoDoubling : 0) | (rare ? kRare : 0));
    if (reason.empty())
        reasons_.erase(code);
    else
        reasons_[code] = std::move(reason);
    const bool sinks = grade == CharGrade::Doubtful && reasonSinksAName(reasonOf(code));
    extra_[code] = static_cast<uint8_t>((extra_[code] & ~kSinks) | (sinks ? kSinks : 0));
}

void RatingData::addEverydayWord(uint32_t key, std::string reason) {
    everyday_[key] = std::move(reason);
    markPair(kEverydayPair, key);
}

void RatingData::setSex(uint16_t code, std::string_view sex) {
    if (code == 0) return;
    flags_[code] &= static_cast<uint8_t>(~(kMale | kFemale));
    if (sex == "男"_gbk) flags_[code] |= kMale;
    if (sex == "女"_gbk) flags_[code] |= kFemale;
}

void RatingData::setLean(uint16_t code, std::string_view sex) {
    const uint8_t lean = sex == "男"_gbk ? kLeansMale : sex == "女"_gbk ? kLeansFemale : 0;
    extra_[code] = static_cast<uint8_t>((extra_[code] & kSinks) | lean);
}

const std::string& RatingData::reasonOf(uint16_t code) const {
    auto it = reasons_.find(code);
    return it == reasons_.end() ? kNone : it->second;
}

const std::string& RatingData::everydayReason(uint32_t key) const {
    auto it = everyday_.find(key);
    return it == everyday_.end() ? kNone : it->second;
}

bool RatingData::isClassicName(uint32_t key, NameSex sex) const {
    const bool male = sex != NameSex::Female && mayBePair(kMalePair, key) && classicMale_.count(key) > 0;
    const bool female = sex != NameSex::Male && mayBePair(kFemalePair, key) && classicFemale_.count(key) > 0;
    return male || female;
}

}  // namespace lumivo
