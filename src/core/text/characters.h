#pragma once
// Cutting GBK texts into characters, and the searches and filters built on that cut.
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// Byte length of the character that starts at `pos`: a byte above 122 ('z') begins a two-byte
// character, any other byte stands alone. A lead byte at the very end of the text has no partner;
// it is kept as a one-byte character so that no read goes past the text. Returns 0 at the end.
inline size_t characterLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    if (static_cast<unsigned char>(text[pos]) > 122 && pos + 1 < text.size()) return 2;
    return 1;
}

// The characters of a text, in order. A text that is empty or all spaces gives no characters;
// a space inside a text is a character of its own.
std::vector<std::string> splitCharacters(std::string_view text);

// The Chinese characters of a text (the GB2312 hanzi block), in order, duplicates kept: spaces are
// dropped, a byte of 128 or more begins a two-byte piece, and only pieces 0xB0-0xF7 / 0xA1-0xFE stay.
std::string keepHanzi(std::string_view text);

// Position of the first occurrence of `needle` in `text` that starts on a character boundary
// (never inside a two-byte character), or std::string_view::npos. An empty needle is found at 0.
size_t findWholeCharacter(std::string_view text, std::string_view needle);

inline bool containsWholeCharacter(std::string_view text, std::string_view needle) {
    return findWholeCharacter(text, needle) != std::string_view::npos;
}

}  // namespace lumivo
