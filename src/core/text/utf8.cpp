/*
 * Builds strict UTF-8 reading on one function. utf8CharLength checks the character at the front by
 * its lead byte, its continuation bytes and the second-byte ranges. The validity test and the
 * decoder both step through the text with it and fail as soon as it gives 0. encodeUtf8 goes the
 * other way, for a single code point.
 */
#include "text/utf8.h"

namespace lumivo {

size_t utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only encode values below 0x80 in two bytes; F5 and
    // up would lie above U+10FFFF.
    const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // The second byte decides the forms the lead byte alone cannot: overlong three- and four-byte
    // forms, the surrogates (U+D800-DFFF) and everything above U+10FFFF.
    const unsigned char second = byte(1);
    if (lead == 0xE0 && second < 0xA0) return 0;
    if (lead == 0xED && second > 0x9F) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    return length;
}

bool isWellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        const size_t length = utf8CharLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound on the number of
    // code points.
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t length = utf8CharLength(text);
        if (length == 0) return std::nullopt;
        const auto lead = static_cast<unsigned char>(text[0]);
        // Keeps the payload bits of the lead byte. For "中" (E4 B8 AD) this gives 4, then 0x138,
        // then 0x4E2D.
        char32_t cp = length == 1   ? lead
                      : length == 2 ? (lead & 0x1F)
                      : length == 3 ? (lead & 0x0F)
                                    : (lead & 0x07);
        for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        out.push_back(cp);
        text.remove_prefix(length);
    }
    return out;
}

std::string encodeUtf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Surrogates are refused here, as the decoder refuses them.
        if (cp >= 0xD800 && cp <= 0xDFFF) return {};
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace lumivo
