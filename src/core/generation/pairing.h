#pragma once
// Where each mode's characters come from and how they are paired into given names.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generation/generation_request.h"

namespace lumivo {

enum class PairingKind { Pairs, FixedSecond, FixedThird, Single };

struct PairingPlan {
    PairingKind kind = PairingKind::Single;
    std::string fixedChar;  // GBK, for FixedSecond and FixedThird
};

struct PairingResult {
    std::vector<std::string> givenNames;
};

// One-character names ignore the generation character; two-character names honour it.
PairingPlan planPairing(int givenLength, const GenerationCharSetting& generationChar);

// The names a usable pool element c forms: c + every element of the pool copy, the fixed character
// around c, or c alone.
void appendPairs(const PairingPlan& plan, const std::string& c, const std::vector<std::string>& poolCopy,
                 PairingResult& out);

// 诗词起名: the ticked captions in creation order without repeats, then the family name, cut into characters.
std::vector<std::string> poetryPool(const std::vector<PoemCharBox>& boxes, std::string_view familyName);
// 组合起名: the typed text (plus the family name when it is not in it), its hanzi only, cut into characters.
std::vector<std::string> combinationPool(std::string_view typed, std::string_view familyName);
// 起小名: the pet-name characters (plus the family name when it is not among them), cut into characters.
std::vector<std::string> petNamePool(std::string_view familyName);
// The pet name of a character in a style: AA, 小A, A儿, 阿A; "" for no style.
std::string petName(const std::string& c, PetStyle style);

// The five-element filter of 超吉起名, read from the four filter rows when the job starts.
struct SuperLuckyFilter {
    bool positionRows = false;  // row 0 or 1 checked
    bool allRows = false;       // row 2 or 3 checked
    std::string secondAllowed, thirdAllowed, mustHave, mustNotHave;  // GBK element texts

    static SuperLuckyFilter fromRows(const std::array<ElementFilterRow, 4>& rows);
    // Files a usable character with element `e` into the working lists.
    void sort(const std::string& c, const std::string& e, std::vector<std::string>& secondList,
              std::vector<std::string>& thirdList, std::vector<std::string>& allList) const;
    std::vector<std::string> pair(const std::vector<std::string>& secondList, const std::vector<std::string>& thirdList,
                                  const std::vector<std::string>& allList) const;
};

// The highest score a family name can reach, by the verdict of its own 天格.
int superLuckyThreshold(std::string_view familyTianGeVerdict);

}  // namespace lumivo
