#pragma once
// Verdict words of the 81 numbers and of the three-talent keys: straight from the store, and as an
// in-memory table that answers the same without a query.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class ReferenceStore;
class CharRecordCache;

// Factor of a verdict word: 大吉 and 吉 1.0, 中 0.85, 凶 0.6, 大凶 0.3, anything else 0.
float verdictFactor(std::string_view verdict);

// The same as a class: 0 for 大吉 and 吉, 1 中, 2 凶, 3 大凶, 4 anything else.
inline constexpr int kVerdictClasses = 5;
int verdictClass(std::string_view verdict);
// The factor of each class.
inline constexpr float kClassFactors[kVerdictClasses] = {1.0f, 0.85f, 0.6f, 0.3f, 0.0f};

// Column 吉凶 of the ND_八一灵动数 row whose Id is n, "" when there is none.
std::string numberVerdict(ReferenceStore& store, int32_t n);
// Column 吉凶 of the ND_三才配置 row whose 三才 is key, "" when there is none.
std::string threeTalentVerdict(ReferenceStore& store, std::string_view key);

// The verdicts read once after the load. Every answer equals the store's: the first row of a key wins.
class VerdictTables {
public:
    VerdictTables();
    // Reads both tables; an unloaded store gives empty tables (every verdict "").
    static VerdictTables load(ReferenceStore& store);

    void setNumber(int32_t n, std::string verdict);         // keeps the first verdict of n
    void setTalent(std::string key, std::string verdict);   // keeps the first verdict of key

    const std::string& number(int32_t n) const;
    const std::string& talent(std::string_view key) const;

    int numberClass(int32_t n) const { return n >= 0 && n < kDirect ? numberClasses_[n] : verdictClass(number(n)); }
    float numberFactor(int32_t n) const { return kClassFactors[numberClass(n)]; }
    // The verdict class of the key made of the elements of these three digits (each -9..9, as
    // lastDigit gives).
    int talentClassOfDigits(int32_t tian, int32_t ren, int32_t di) const {
        return talentClasses_[(elementSlot(tian) * 6 + elementSlot(ren)) * 6 + elementSlot(di)];
    }
    float talentFactorOfDigits(int32_t tian, int32_t ren, int32_t di) const {
        return kClassFactors[talentClassOfDigits(tian, ren, di)];
    }

private:
    static constexpr int32_t kDirect = 1024;
    // 0..4 for 木 火 土 金 水, 5 for a digit without an element.
    static int elementSlot(int32_t digit) {
        static constexpr int kSlots[10] = {4, 0, 0, 1, 1, 2, 2, 3, 3, 4};
        return digit >= 0 && digit <= 9 ? kSlots[digit] : 5;
    }
    void refreshTalentFactors();

    std::vector<std::string> numberDirect_;        // Id 0..kDirect-1
    std::map<int32_t, std::string> numberOther_;   // any other Id
    std::vector<bool> numberSet_;
    std::map<std::string, std::string, std::less<>> talents_;
    std::array<uint8_t, kDirect> numberClasses_{};
    std::array<uint8_t, 216> talentClasses_{};
};

// The verdict of the family name's own 天格 (one character: strokes + 1; two: the sum of the first two).
std::string familyTianGeVerdict(std::string_view familyName, const CharRecordCache& cache,
                                const VerdictTables& verdicts);

}  // namespace lumivo
