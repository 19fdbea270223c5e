#pragma once
// The page of one character (pinyin, strokes, radical, explanations) and the page of a family name.
#include <string>
#include <string_view>

namespace lumivo {

class ReferenceStore;

// GBK HTML of the character page; a character without a row gives a page of empty values.
std::string buildCharacterPage(ReferenceStore& store, std::string_view character);

// GBK HTML of the family-name page: origin, where it is common, famous bearers.
std::string buildSurnamePage(ReferenceStore& store, std::string_view familyName);

}  // namespace lumivo
