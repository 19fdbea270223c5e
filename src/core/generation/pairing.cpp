/*
 * Builds the given names a mode pairs with the family name. planPairing picks single characters,
 * free pairs, or pairs around a fixed generation character, and appendPairs expands one character
 * by that plan. The pool helpers collect each mode's characters and always include the family
 * name. SuperLuckyPairs must have every character added before prepare runs. add files each
 * character by its element into position and must-have lists. prepare looks up records and fills a
 * score table indexed by stroke-count slots. nextPart then moves to each active part in turn, and
 * scored and text describe the current pair.
 */
#include "generation/pairing.h"

#include <algorithm>

#include "generation/builtin_lists.h"
#include "numerology/char_record.h"
#include "numerology/verdicts.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

PairingPlan planPairing(int givenLength, const GenerationCharSetting& g) {
    // Any length other than two gives single-character names. With two, fixSecond wins when both
    // fixes are set.
    if (givenLength != 2) return {PairingKind::Single, {}};
    if (g.enabled && g.fixSecond) return {PairingKind::FixedSecond, g.secondChar};
    if (g.enabled && g.fixThird) return {PairingKind::FixedThird, g.thirdChar};
    return {PairingKind::Pairs, {}};
}

void appendPairs(const PairingPlan& plan, const std::string& c, const std::vector<std::string>& poolCopy,
                 PairingResult& out) {
    switch (plan.kind) {
        case PairingKind::Pairs:
            // Joins c with every pool character, c itself included when the pool holds it, so a
            // pool of n characters yields n names for each c.
            for (const std::string& d : poolCopy) out.givenNames.push_back(c + d);
            break;
        case PairingKind::FixedSecond:
            out.givenNames.push_back(plan.fixedChar + c);
            break;
        case PairingKind::FixedThird:
            out.givenNames.push_back(c + plan.fixedChar);
            break;
        case PairingKind::Single:
            out.givenNames.push_back(c);
            break;
    }
}

std::vector<std::string> poetryPool(const std::vector<PoemCharBox>& boxes, std::string_view familyName) {
    std::string text;
    // Checked captions are joined without repeats, and the family name is appended unless it
    // already occurs. The pool therefore always holds the family name's characters.
    for (const PoemCharBox& box : boxes)
        if (box.checked && !containsWholeCharacter(text, box.caption)) text += box.caption;
    if (!containsWholeCharacter(text, familyName)) text += familyName;
    return splitCharacters(text);
}

std::vector<std::string> combinationPool(std::string_view typed, std::string_view familyName) {
    std::string text(typed);
    if (!containsWholeCharacter(text, familyName)) text += familyName;
    // The family name is added before keepHanzi filters the text, so it passes through the same
    // filter as the typed characters.
    return splitCharacters(keepHanzi(text));
}

std::vector<std::string> petNamePool(std::string_view familyName) {
    std::string text = builtinList(BuiltinList::PetNameChars);
    if (!containsWholeCharacter(text, familyName)) text += familyName;
    return splitCharacters(text);
}

std::string petName(const std::string& c, PetStyle style) {
    switch (style) {
        case PetStyle::DoubleA:
            return c + c;
        case PetStyle::XiaoA:
            return "小"_gbk + c;
        case PetStyle::AEr:
            return c + "儿"_gbk;
        case PetStyle::AhA:
            return "阿"_gbk + c;
        case PetStyle::None:
            break;
    }
    return {};
}

namespace {

// The checked element captions of a row in the order 金 木 水 火 土, or `none` when none is checked.
std::string allowedText(const ElementFilterRow& row, const std::string& none) {
    // The captions are listed in the same order as the row's five element flags.
    static const std::string* captions[] = {&"金"_gbk, &"木"_gbk, &"水"_gbk, &"火"_gbk, &"土"_gbk};
    std::string text;
    for (size_t i = 0; i < 5; ++i)
        if (row.elements[i]) text += *captions[i];
    return text.empty() ? none : text;
}

bool occursIn(const std::string& e, const std::string& text) {
    // A plain byte search of the element text within the allowed text.
    return text.find(e) != std::string::npos;
}

// The code of a text that is one two-byte character (its lead byte above 122), else 0.
uint32_t codeOf(std::string_view c) {
    // A text that is not exactly two bytes, or whose lead byte is 122 or less, gives 0. scored()
    // treats that as not one whole character.
    if (c.size() != 2 || static_cast<unsigned char>(c[0]) <= 122) return 0;
    return (static_cast<uint32_t>(static_cast<unsigned char>(c[0])) << 8) | static_cast<unsigned char>(c[1]);
}

}  // namespace

SuperLuckyFilter SuperLuckyFilter::fromRows(const std::array<ElementFilterRow, 4>& rows) {
    const std::string& all = "金木水火土"_gbk;
    SuperLuckyFilter f;
    // The position part is active when either position row is checked, and the all-names part when
    // either must row is checked.
    f.positionRows = rows[kSecondCharRow].rowChecked || rows[kThirdCharRow].rowChecked;
    f.allRows = rows[kMustHaveRow].rowChecked || rows[kMustNotHaveRow].rowChecked;
    // An unchecked position or must-have row allows all five elements. A checked row with nothing
    // ticked allows all five too.
    f.secondAllowed = rows[kSecondCharRow].rowChecked ? allowedText(rows[kSecondCharRow], all) : all;
    f.thirdAllowed = rows[kThirdCharRow].rowChecked ? allowedText(rows[kThirdCharRow], all) : all;
    f.mustHave = rows[kMustHaveRow].rowChecked ? allowedText(rows[kMustHaveRow], all) : all;
    // An unchecked must-not row forbids nothing, and so does a checked one with nothing ticked,
    // because both give an empty text.
    f.mustNotHave = rows[kMustNotHaveRow].rowChecked ? allowedText(rows[kMustNotHaveRow], "") : "";
    return f;
}

void SuperLuckyPairs::add(const std::string& c, const std::string& e) {
    // The index is the place c will take in texts_. texts_ grows only when c is filed in at least
    // one list, so the indexes stay dense, and one character can share its index across several
    // lists.
    const Member m{static_cast<uint32_t>(texts_.size()), codeOf(c), 0, 0};
    bool filed = false;
    if (filter_.positionRows) {
        if (occursIn(e, filter_.secondAllowed)) secondList_.push_back(m), filed = true;
        if (occursIn(e, filter_.thirdAllowed)) thirdList_.push_back(m), filed = true;
    }
    if (filter_.allRows && occursIn(e, filter_.mustHave) && !occursIn(e, filter_.mustNotHave))
        allList_.push_back(m), filed = true;
    if (filed) texts_.push_back(c);
}

void SuperLuckyPairs::prepare(std::string_view familyName, const CharRecordCache& cache,
                              const VerdictTables& verdicts, int32_t threshold) {
    // Sizes everything by texts_, so it must follow the last add.
    threshold_ = threshold;
    familyName_ = familyName;
    cache_ = &cache;
    verdicts_ = &verdicts;
    familyCodes_.clear();
    familyPlain_ = true;
    for (const std::string& c : splitCharacters(familyName)) {
        familyCodes_.push_back(codeOf(c));
        familyPlain_ = familyPlain_ && familyCodes_.back() != 0;
    }
    // True only when the family name is one or two characters, each a whole two-byte character.
    familyPlain_ = familyPlain_ && (familyCodes_.size() == 1 || familyCodes_.size() == 2);

    familyPart_ = familyPart(familyName, cache);
    // A name's score depends only on the two stroke counts: one score per pair of distinct counts.
    std::vector<int32_t> strokes;
    std::vector<uint32_t> slotOf(texts_.size());
    records_.assign(texts_.size(), nullptr);
    for (size_t i = 0; i < texts_.size(); ++i) {
        const CharRecord* r = records_[i] = cache.find(texts_[i]);
        const int32_t s = r ? r->traditionalStrokes : 0;
        auto at = std::find(strokes.begin(), strokes.end(), s);
        slotOf[i] = static_cast<uint32_t>(at - strokes.begin());
        if (at == strokes.end()) strokes.push_back(s);
    }
    const size_t slots = strokes.size();
    for (std::vector<Member>* list : {&secondList_, &thirdList_, &allList_})
        for (Member& m : *list) {
            m.slot = slotOf[m.index];
            // row is the offset of the member's slot row in scores_. The score with this member
            // first and another second is at row plus the other member's slot.
            m.row = static_cast<uint32_t>(m.slot * slots);
        }
    scores_.assign(slots * slots, 0);
    const PartStrokes family = familyPartStrokes(familyName, cache);
    for (size_t x = 0; x < slots; ++x)
        for (size_t y = 0; y < slots; ++y)
            scores_[x * slots + y] = scoreOfStrokes(family, {strokes[x], strokes[y], 2}, verdicts);
}

bool SuperLuckyPairs::nextPart() {
    // Moves to the next part (0, then 1) whose filter is active and whose two lists are both
    // non-empty, and sets the cursors to their starts. After the last part, part_ is left at 2 and
    // the call returns false.
    while (++part_ <= 1) {
        const bool active = part_ == 0 ? filter_.positionRows : filter_.allRows;
        if (active && !firsts().empty() && !seconds().empty()) {
            a_ = firsts().data();
            firstsEnd_ = a_ + firsts().size();
            b_ = secondsBegin_ = seconds().data();
            secondsEnd_ = b_ + seconds().size();
            return true;
        }
    }
    part_ = 2;
    return false;
}

NameScore SuperLuckyPairs::scored() {
    // Two whole characters: their records are at hand, as scoreName would find them.
    if (a_->code != 0 && b_->code != 0)
        return scoreParts(familyPart_, {records_[a_->index], records_[b_->index], 2}, *verdicts_);
    // When either character is not one whole character, the joined text is scored as a name
    // through the cache instead.
    return scoreName(familyName_, text(), *cache_, *verdicts_);
}

const std::string& SuperLuckyPairs::text() {
    // The joined text is built at most once while textMade_ stays set.
    if (!textMade_) {
        text_.assign(texts_[a_->index]).append(texts_[b_->index]);
        textMade_ = true;
    }
    return text_;
}

int superLuckyThreshold(std::string_view verdict) {
    // Maps the chosen verdict to a minimum score: 96, 98, 99, or 100 for the two best verdicts.
    // Any other text gives 0.
    if (verdict == "大凶"_gbk) return 96;
    if (verdict == "凶"_gbk) return 98;
    if (verdict == "中"_gbk) return 99;
    if (verdict == "吉"_gbk || verdict == "大吉"_gbk) return 100;
    return 0;
}

}  // namespace lumivo
