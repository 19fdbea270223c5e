#pragma once
// Code points of UTF-8 texts: the builder reads every source as UTF-8 and writes UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace lumivo::namedata {

// The code points of a text; an ill-formed byte sequence gives an empty list.
std::vector<char32_t> codePoints(std::string_view utf8);

// The UTF-8 form of one code point.
std::string utf8Of(char32_t codePoint);

// The single code point of a text that holds exactly one, or 0.
char32_t soleCodePoint(std::string_view utf8);

// The characters of a text as separate UTF-8 strings (empty for ill-formed text).
std::vector<std::string> utf8Characters(std::string_view utf8);

// Leading and trailing ASCII white space removed.
std::string_view trimmed(std::string_view text);

// Splits at every occurrence of `separator`, keeping empty pieces.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

}  // namespace lumivo::namedata
