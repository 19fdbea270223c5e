/*
 * Thin helpers over the shared UTF-8 codec, plus ASCII trimming and splitting, which return string
 * views into the caller's text.
 */
#include "utf8.h"

#include "text/utf8.h"

namespace lumivo::namedata {

std::vector<char32_t> codePoints(std::string_view s) {
    std::optional<std::u32string> decoded = decodeUtf8(s);
    // Empty input also gives an empty list, so callers cannot tell it apart from ill-formed input.
    if (!decoded) return {};
    return std::vector<char32_t>(decoded->begin(), decoded->end());
}

std::string utf8Of(char32_t cp) {
    return encodeUtf8(cp);
}

char32_t soleCodePoint(std::string_view utf8) {
    std::vector<char32_t> cps = codePoints(utf8);
    // Empty, ill-formed and multi-character text all give 0.
    return cps.size() == 1 ? cps[0] : 0;
}

std::vector<std::string> utf8Characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (char32_t cp : codePoints(utf8)) out.push_back(utf8Of(cp));
    return out;
}

std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Example: "a\t\tb" gives "a", "", "b"; an empty text gives one empty piece, and a trailing
// separator gives a trailing empty piece.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(separator, start);
        if (pos == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

}  // namespace lumivo::namedata
