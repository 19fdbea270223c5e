/*
 * Picks the built-in classic two-character names or single characters for a sex, and lays them out
 * after the family name as one text, with a fixed gap after each name and a blank line after every
 * so many names.
 */
#include "generation/classic_text.h"

#include "generation/builtin_lists.h"
#include "text/characters.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::vector<std::string> classicItems(std::string_view sex, int givenLength) {
    const bool female = sex == "女"_gbk;
    if (givenLength == 2)
        return splitAtCommas(
            builtinList(female ? BuiltinList::ClassicFemaleNames : BuiltinList::ClassicMaleNames));
    return splitCharacters(
        builtinList(female ? BuiltinList::ClassicFemaleChars : BuiltinList::ClassicMaleChars));
}

std::string layOutClassicNames(std::string_view familyName, const std::vector<std::string>& items,
                               int givenLength) {
    const bool two = givenLength == 2;
    const std::string_view gap = two ? "  " : "   ";
    const size_t perLine = two ? 14 : 16;
    std::string text;
    // Reserves room per item for the family name, up to four bytes of name (two GBK characters)
    // and the gap, plus four bytes for each line break.
    text.reserve(items.size() * (familyName.size() + 4 + gap.size()) + items.size() / perLine * 4);
    // Counting from 1 puts the first break after the 14th or 16th item, never before the first.
    for (size_t j = 1; j <= items.size(); ++j) {
        text.append(familyName).append(items[j - 1]).append(gap);
        if (j % perLine == 0) text += "\r\n\r\n";
    }
    return text;
}

}  // namespace lumivo
