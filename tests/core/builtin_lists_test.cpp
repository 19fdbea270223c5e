/*
 * Checks each built-in list by how many items it splits into, how many of them are distinct and
 * how many bytes each item takes. Name lists split at commas and character lists split per
 * character.
 */
#include <gtest/gtest.h>

#include <set>

#include "generation/builtin_lists.h"
#include "text/characters.h"

namespace lumivo {
namespace {

TEST(BuiltinLists, HoldTheirItemsExactly) {
    struct Case {
        BuiltinList list;
        bool names;
        size_t items, distinct;
    };
    const Case cases[] = {
        {BuiltinList::MaleGivenChars, false, 1854, 1854},  {BuiltinList::FemaleGivenChars, false, 973, 973},
        {BuiltinList::PetNameChars, false, 2827, 2124},    {BuiltinList::ClassicMaleNames, true, 2910, 2878},
        {BuiltinList::ClassicFemaleNames, true, 2134, 2091}, {BuiltinList::ClassicMaleChars, false, 841, 841},
        {BuiltinList::ClassicFemaleChars, false, 294, 294},
    };
    for (const Case& c : cases) {
        const std::string& text = builtinList(c.list);
        std::vector<std::string> items = c.names ? splitAtCommas(text) : splitCharacters(text);
        EXPECT_EQ(items.size(), c.items);
        EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), c.distinct);
        // Every item is one character of two bytes, or a two-character name of four bytes.
        for (const std::string& item : items) EXPECT_EQ(item.size(), c.names ? 4u : 2u);
    }
    // The pet-name list is the male list followed by the female list: 1854 + 973 = 2827 items.
    // With 2124 distinct, 703 characters appear in both.
    EXPECT_EQ(builtinList(BuiltinList::PetNameChars),
              builtinList(BuiltinList::MaleGivenChars) + builtinList(BuiltinList::FemaleGivenChars));
    // The text ends in a comma, yet it still splits into 2910 four-byte items, so the trailing
    // comma adds no empty item.
    EXPECT_EQ(builtinList(BuiltinList::ClassicMaleNames).back(), ',');
}

}  // namespace
}  // namespace lumivo
