#include "generation/pairing.h"

#include "generation/builtin_lists.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

PairingPlan planPairing(int givenLength, const GenerationCharSetting& g) {
    if (givenLength != 2) return {PairingKind::Single, {}};
    if (g.enabled && g.fixSecond) return {PairingKind::FixedSecond, g.secondChar};
    if (g.enabled && g.fixThird) return {PairingKind::FixedThird, g.thirdChar};
    return {PairingKind::Pairs, {}};
}

void appendPairs(const PairingPlan& plan, const std::string& c, const std::vector<std::string>& poolCopy,
                 PairingResult& out) {
    switch (plan.kind) {
        case PairingKind::Pairs:
            for (const std::string& d : poolCopy) out.givenNames.push_back(c + d);
            break;
        case PairingKind::FixedSecond: out.givenNames.push_back(plan.fixedChar + c); break;
        case PairingKind::FixedThird: out.givenNames.push_back(c + plan.fixedChar); break;
        case PairingKind::Single: out.givenNames.push_back(c); break;
    }
}

std::vector<std::string> poetryPool(const std::vector<PoemCharBox>& boxes, std::string_view familyName) {
    std::string text;
    for (const PoemCharBox& box : boxes)
        if (box.checked && !containsWholeCharacter(text, box.caption)) text += box.caption;
    if (!containsWholeCharacter(text, familyName)) text += familyName;
    return splitCharacters(text);
}

std::vector<std::string> combinationPool(std::string_view typed, std::string_view familyName) {
    std::string text(typed);
    if (!containsWholeCharacter(text, familyName)) text += familyName;
    return splitCharacters(keepHanzi(text));
}

std::vector<std::string> petNamePool(std::string_view familyName) {
    std::string text = builtinList(BuiltinList::PetNameChars);
    if (!containsWholeCharacter(text, familyName)) text += familyName;
    return splitCharacters(text);
}

std::string petName(const std::string& c, PetStyle style) {
    switch (style) {
        case PetStyle::DoubleA: return c + c;
        case PetStyle::XiaoA: return "小"_gbk + c;
        case PetStyle::AEr: return c + "儿"_gbk;
        case PetStyle::AhA: return "阿"_gbk + c;
        case PetStyle::None: break;
    }
    return {};
}

namespace {

// The checked element captions of a row in the order 金 木 水 火 土, or `none` when none is checked.
std::string allowedText(const ElementFilterRow& row, const std::string& none) {
    static const std::string* captions[] = {&"金"_gbk, &"木"_gbk, &"水"_gbk, &"火"_gbk, &"土"_gbk};
    std::string text;
    for (size_t i = 0; i < 5; ++i)
        if (row.elements[i]) text += *captions[i];
    return text.empty() ? none : text;
}

bool occursIn(const std::string& e, const std::string& text) { return text.find(e) != std::string::npos; }

}  // namespace

SuperLuckyFilter SuperLuckyFilter::fromRows(const std::array<ElementFilterRow, 4>& rows) {
    const std::string& all = "金木水火土"_gbk;
    SuperLuckyFilter f;
    f.positionRows = rows[kSecondCharRow].rowChecked || rows[kThirdCharRow].rowChecked;
    f.allRows = rows[kMustHaveRow].rowChecked || rows[kMustNotHaveRow].rowChecked;
    f.secondAllowed = rows[kSecondCharRow].rowChecked ? allowedText(rows[kSecondCharRow], all) : all;
    f.thirdAllowed = rows[kThirdCharRow].rowChecked ? allowedText(rows[kThirdCharRow], all) : all;
    f.mustHave = rows[kMustHaveRow].rowChecked ? allowedText(rows[kMustHaveRow], all) : all;
    f.mustNotHave = rows[kMustNotHaveRow].rowChecked ? allowedText(rows[kMustNotHaveRow], "") : "";
    return f;
}

void SuperLuckyFilter::sort(const std::string& c, const std::string& e, std::vector<std::string>& secondList,
                            std::vector<std::string>& thirdList, std::vector<std::string>& allList) const {
    if (positionRows) {
        if (occursIn(e, secondAllowed)) secondList.push_back(c);
        if (occursIn(e, thirdAllowed)) thirdList.push_back(c);
    }
    if (allRows && occursIn(e, mustHave) && !occursIn(e, mustNotHave)) allList.push_back(c);
}

std::vector<std::string> SuperLuckyFilter::pair(const std::vector<std::string>& secondList,
                                                const std::vector<std::string>& thirdList,
                                                const std::vector<std::string>& allList) const {
    std::vector<std::string> names;
    if (positionRows) {
        names.reserve(secondList.size() * thirdList.size());
        for (const std::string& a : secondList)
            for (const std::string& b : thirdList) names.push_back(a + b);
    }
    if (allRows) {
        names.reserve(names.size() + allList.size() * allList.size());
        for (const std::string& a : allList)
            for (const std::string& b : allList) names.push_back(a + b);
    }
    return names;
}

int superLuckyThreshold(std::string_view verdict) {
    if (verdict == "大凶"_gbk) return 96;
    if (verdict == "凶"_gbk) return 98;
    if (verdict == "中"_gbk) return 99;
    if (verdict == "吉"_gbk || verdict == "大吉"_gbk) return 100;
    return 0;
}

}  // namespace lumivo
