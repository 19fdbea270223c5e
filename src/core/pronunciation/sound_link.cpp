#include "pronunciation/sound_link.h"

#include "text/gbk.h"

namespace lumivo {
namespace {

constexpr std::string_view kSoundMarker = "<a href=\"#\" url=\"";
constexpr std::string_view kSoundSuffix = ".mp3";

// Length of the well-formed UTF-8 character at the front of `s`, 0 when it is not one.
size_t utf8Length(std::string_view s) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    auto continuation = [&](size_t i) { return i < s.size() && (byte(i) & 0xc0) == 0x80; };
    unsigned char b = byte(0);
    if (b < 0x80) return 1;
    size_t length = b >= 0xc2 && b <= 0xdf ? 2 : b >= 0xe0 && b <= 0xef ? 3 : b >= 0xf0 && b <= 0xf4 ? 4 : 0;
    if (length == 0) return 0;
    for (size_t i = 1; i < length; ++i)
        if (!continuation(i)) return 0;
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    unsigned char second = byte(1);
    if (b == 0xe0 && second < 0xa0) return 0;
    if (b == 0xed && second > 0x9f) return 0;
    if (b == 0xf0 && second < 0x90) return 0;
    if (b == 0xf4 && second > 0x8f) return 0;
    return length;
}

}  // namespace

std::string dictionaryPageText(std::string_view body) {
    body = body.substr(0, body.find('\0'));
    std::string clean;
    clean.reserve(body.size());
    while (!body.empty()) {
        size_t length = utf8Length(body);
        if (length == 0) {
            clean += '?';
            body.remove_prefix(1);
        } else {
            clean.append(body.substr(0, length));
            body.remove_prefix(length);
        }
    }
    return utf8ToGbk(clean);
}

std::string soundAddressInText(std::string_view pageText) {
    size_t first = pageText.find(kSoundMarker);
    if (first == std::string_view::npos) return {};
    std::string_view piece = pageText.substr(first + kSoundMarker.size());
    piece = piece.substr(0, piece.find(kSoundMarker));
    piece = piece.substr(0, piece.find(kSoundSuffix));
    return std::string(piece) + std::string(kSoundSuffix);
}

std::string soundAddressInPage(std::string_view body) {
    return soundAddressInText(dictionaryPageText(body));
}

}  // namespace lumivo
