#pragma once
// The program's one reading of UTF-8 (the widgets, the terminal, the data file, fetched pages and the
// builder's sources all meet it here). Strict: overlong forms, surrogates, code points above U+10FFFF
// and cut-off sequences are not UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumivo {

// Length (1 to 4) of the well-formed UTF-8 character at the front of `text`; 0 when the text is empty
// or does not begin with a well-formed character.
size_t utf8CharLength(std::string_view text);

// True when the whole text is well-formed UTF-8 (the empty text is).
bool isWellFormedUtf8(std::string_view text);

// The code points of a well-formed text; nothing when any part of it is ill-formed.
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The UTF-8 form of one code point; "" for a surrogate or a value above U+10FFFF.
std::string encodeUtf8(char32_t codePoint);

}  // namespace lumivo
