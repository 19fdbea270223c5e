#pragma once
// The program's own character sets and classic names: constant GBK texts, not reference data.
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

enum class BuiltinList {
    MaleGivenChars,      // 1854 characters
    FemaleGivenChars,    // 973 characters
    PetNameChars,        // the male set followed by the female set: 2827 characters
    ClassicMaleNames,    // 2910 two-character names, each followed by ","
    ClassicFemaleNames,  // 2134 names, likewise
    ClassicMaleChars,    // 841 characters
    ClassicFemaleChars,  // 294 characters
};

const std::string& builtinList(BuiltinList list);

// The characters a given name is made of for a child of `sex` (GBK): 女 takes the female set, any
// other text the male one.
const std::string& givenNameChars(std::string_view sex);

// Whether a character (GBK) stands on a built-in list of given-name characters or in a classic name:
// a word of two such characters may itself become a name.
bool onNameLists(std::string_view character);

// Cuts a classic name list at every comma; the comma after the last name leaves no empty item.
std::vector<std::string> splitAtCommas(std::string_view text);

}  // namespace lumivo
