#pragma once
// What the rating of a name reads from the reference data and the built-in lists, gathered once per
// run into small flags indexed by the character's GBK code, so that a listed name costs a few array
// reads: each character's rating for a given name (佳 可 慎) and whether it may stand doubled, whether
// it is unfit or rare; the everyday words that are not names; the classic names of each sex.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumivo {

class NameSoundData;
class ReferenceStore;

enum class CharGrade : uint8_t { Unrated = 0, Fine = 1, Usable = 2, Doubtful = 3 };  // -, 佳, 可, 慎

class RatingData {
  public:
    static RatingData load(ReferenceStore& store);
    // The same, with the list of standard characters taken from sound data already read.
    static RatingData load(ReferenceStore& store, const NameSoundData& sound);

    // The GBK code of a two-byte character (the high byte first), 0 for anything else.
    static uint16_t codeOf(std::string_view character);

    CharGrade grade(uint16_t code) const { return static_cast<CharGrade>(flags_[code] & kGradeMask); }
    bool refusesDoubling(uint16_t code) const { return flags_[code] & kNoDoubling; }
    bool isRare(uint16_t code) const { return flags_[code] & kRare; }
    // The team's reason for a 慎 character, "" when none was given (GBK).
    const std::string& reasonOf(uint16_t code) const;

    // A two-character given name as one key.
    static uint32_t wordKey(uint16_t first, uint16_t second) { return uint32_t(first) << 16 | second; }
    bool isEverydayWord(uint32_t key) const { return holds(everydayKeys_, kStartsEveryday, key); }
    const std::string& everydayReason(uint32_t key) const;
    // In the classic names of that sex (GBK 男 or 女); of either sex when `sex` is neither.
    bool isClassicName(uint32_t key, std::string_view sex) const;

    // Rows a test sets up without a data file.
    void setCharacter(uint16_t code, CharGrade grade, bool refusesDoubling, std::string reason = {},
                      bool rare = false);
    void addEverydayWord(uint32_t key, std::string reason = {});

  private:
    static RatingData load(ReferenceStore& store, const NameSoundData* sound);
    static constexpr uint8_t kGradeMask = 3, kNoDoubling = 4, kRare = 8;
    // The first character of some word of a set: a name whose first character begins none costs no search.
    static constexpr uint8_t kStartsEveryday = 16, kStartsClassicMale = 32, kStartsClassicFemale = 64;

    bool holds(const std::vector<uint32_t>& sortedKeys, uint8_t startsFlag, uint32_t key) const;
    void addKey(std::vector<uint32_t>& sortedKeys, uint8_t startsFlag, uint32_t key);

    std::array<uint8_t, 65536> flags_{};
    std::unordered_map<uint16_t, std::string> reasons_;
    std::unordered_map<uint32_t, std::string> everyday_;                // its reason, by key
    std::vector<uint32_t> everydayKeys_, classicMale_, classicFemale_;  // sorted
};

}  // namespace lumivo
