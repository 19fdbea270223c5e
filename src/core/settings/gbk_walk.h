#pragma once
// Walking GBK text by its real structure (lead bytes 0x81-0xFE), for the settings file: there the
// separators "|", ";" and "]" must never be found inside a two-byte character.
#include <string_view>

namespace lumivo {

// Byte length of the GBK character at `pos`: 2 for a lead byte followed by another byte, else 1;
// 0 at the end of the text.
inline size_t gbkCharLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    auto b = static_cast<unsigned char>(text[pos]);
    return (b >= 0x81 && b <= 0xFE && pos + 1 < text.size()) ? 2 : 1;
}

// Position of the first one-byte character equal to `c` at or after `from`, or npos.
inline size_t findGbkByte(std::string_view text, char c, size_t from = 0) {
    for (size_t i = from; i < text.size(); i += gbkCharLength(text, i))
        if (text[i] == c && gbkCharLength(text, i) == 1) return i;
    return std::string_view::npos;
}

}  // namespace lumivo
