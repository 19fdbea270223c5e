#pragma once
// 经典起名: the built-in pleasant names laid out as one text.
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// The classic items for a sex (GBK 男 or 女) and a given-name length.
std::vector<std::string> classicItems(std::string_view sex, int givenLength);

// Family name + item + gap for every item (two blanks after two-character names, three after one),
// with an empty line after every 14th (two characters) or 16th (one character) name.
std::string layOutClassicNames(std::string_view familyName, const std::vector<std::string>& items,
                               int givenLength);

}  // namespace lumivo
