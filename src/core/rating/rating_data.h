#pragma once
// What the rating of a name reads from the reference data and the built-in lists, gathered once per
// run into small flags indexed by the character's GBK code, so that a listed name costs a few array
// reads: each character's rating for a given name (佳 可 慎) and whether it may stand doubled, whether
// it is rare, which sex's names it belongs to when it clearly belongs to one; the everyday words that
// are not names; the classic names of each sex.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lumivo {

class NameSoundData;
class ReferenceStore;

enum class CharGrade : uint8_t { Unrated = 0, Fine = 1, Usable = 2, Doubtful = 3 };  // -, 佳, 可, 慎
// The sex a name is rated for, read once from its text (GBK 男, 女, anything else for either).
enum class NameSex : uint8_t { Either, Male, Female };

class RatingData {
  public:
    static RatingData load(ReferenceStore& store);
    // The store's own, loaded on first use and again after its contents change.
    static std::shared_ptr<const RatingData> shared(ReferenceStore& store);

    // The GBK code of a two-byte character (the high byte first), 0 for anything else.
    static uint16_t codeOf(std::string_view character) {
        if (character.size() != 2) return 0;
        return static_cast<uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                     static_cast<unsigned char>(character[1]));
    }
    static NameSex sexOf(std::string_view sex);

    CharGrade grade(uint16_t code) const { return static_cast<CharGrade>(flags_[code] & kGradeMask); }
    bool refusesDoubling(uint16_t code) const { return flags_[code] & kNoDoubling; }
    bool isRare(uint16_t code) const { return flags_[code] & kRare; }
    // A 慎 character that alone makes a given name no name, as the first word of the team's reason says:
    // it names an everyday thing (张街旨, 张竞葱), it is a function word (张者魁) or a kin word, or its
    // sense is unseemly in a name (张骁醉).
    bool sinksAName(uint16_t code) const { return extra_[code] & kSinks; }
    // A character that the classic names of that sex use again and again (of either sex when `sex` is
    // neither): evidence that families choose it, whatever its own rating.
    bool inNameStock(uint16_t code, NameSex sex) const {
        return flags_[code] & (sex == NameSex::Male     ? kMaleStock
                               : sex == NameSex::Female ? kFemaleStock
                                                        : kMaleStock | kFemaleStock);
    }
    bool inNameStock(uint16_t code, std::string_view sex) const { return inNameStock(code, sexOf(sex)); }
    // A character that clearly belongs to the names of the other sex (婷 for a boy, 刚 for a girl);
    // never when `sex` (GBK 男 or 女) is neither.
    bool suitsOtherSex(uint16_t code, NameSex sex) const {
        return sex != NameSex::Either && (flags_[code] & (sex == NameSex::Male ? kFemale : kMale));
    }
    bool suitsOtherSex(uint16_t code, std::string_view sex) const { return suitsOtherSex(code, sexOf(sex)); }
    // A character the classic names of the other sex use far more often (语 in 18 girls' names, 2 boys'):
    // not enough to mark it, but a pair of two such characters reads as the other sex's name (语桐).
    bool leansToOtherSex(uint16_t code, NameSex sex) const {
        return sex != NameSex::Either && (extra_[code] & (sex == NameSex::Male ? kLeansFemale : kLeansMale));
    }
    bool leansToOtherSex(uint16_t code, std::string_view sex) const { return leansToOtherSex(code, sexOf(sex)); }
    // The team's reason for a 慎 character, "" when none was given (GBK).
    const std::string& reasonOf(uint16_t code) const;

    // A two-character given name as one key.
    static uint32_t wordKey(uint16_t first, uint16_t second) { return uint32_t(first) << 16 | second; }
    bool isEverydayWord(uint32_t key) const {
        return mayBePair(kEverydayPair, key) && everyday_.count(key) > 0;
    }
    const std::string& everydayReason(uint32_t key) const;
    // In the classic names of that sex (GBK 男 or 女); of either sex when `sex` is neither.
    bool isClassicName(uint32_t key, NameSex sex) const;
    bool isClassicName(uint32_t key, std::string_view sex) const { return isClassicName(key, sexOf(sex)); }

    // Rows a test sets up without a data file.
    void setCharacter(uint16_t code, CharGrade grade, bool refusesDoubling, std::string reason = {},
                      bool rare = false);
    void addEverydayWord(uint32_t key, std::string reason = {});
    void setSex(uint16_t code, std::string_view sex);   // GBK 男 or 女; anything else clears it
    void setLean(uint16_t code, std::string_view sex);  // GBK 男 or 女: the sex whose names use it more

  private:
    // The name stock, the leans and the classic names: the part the built-in lists give.
    static RatingData fromBuiltinLists();

    static constexpr uint8_t kGradeMask = 3, kNoDoubling = 4, kRare = 8, kMale = 16, kFemale = 32,
                             kMaleStock = 64, kFemaleStock = 128;

    static constexpr uint8_t kLeansMale = 1, kLeansFemale = 2, kSinks = 4;
    // A bit per slot and kind of pair (some everyday word, some boy's or girl's classic name falls in
    // the slot, which a pair shares with a few others): most listed names fall in no marked slot and
    // are told so without a hash lookup. Bits, not bytes, so that the three maps (96 KB) stay in the
    // cache while a run walks its rows.
    static constexpr size_t kEverydayPair = 0, kMalePair = 1, kFemalePair = 2, kPairKinds = 3;
    static constexpr int kPairSlotBits = 18;
    static size_t pairSlot(uint32_t key) { return (key * 0x9E3779B1u) >> (32 - kPairSlotBits); }
    bool mayBePair(size_t kind, uint32_t key) const {
        const size_t bit = kind << kPairSlotBits | pairSlot(key);
        return pairBits_[bit >> 6] >> (bit & 63) & 1;
    }
    void markPair(size_t kind, uint32_t key) {
        const size_t bit = kind << kPairSlotBits | pairSlot(key);
        pairBits_[bit >> 6] |= uint64_t{1} << (bit & 63);
    }

    std::array<uint8_t, 65536> flags_{};
    std::array<uint8_t, 65536> extra_{};
    std::vector<uint64_t> pairBits_ = std::vector<uint64_t>(kPairKinds << (kPairSlotBits - 6));
    std::unordered_map<uint16_t, std::string> reasons_;
    std::unordered_map<uint32_t, std::string> everyday_;
    std::unordered_set<uint32_t> classicMale_, classicFemale_;
};

}  // namespace lumivo
