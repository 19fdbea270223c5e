/*
 * Turns a fetched dictionary page into GBK text, then cuts the sound link's address out of it;
 * soundAddressInPage chains both steps.
 */
#include "pronunciation/sound_link.h"

#include "text/gbk.h"
#include "text/utf8.h"

namespace lumivo {
namespace {

constexpr std::string_view kSoundMarker = "<a href=\"#\" url=\"";
constexpr std::string_view kSoundSuffix = ".mp3";

}  // namespace

std::string dictionaryPageText(std::string_view body) {
    body = body.substr(0, body.find('\0'));
    std::string clean;
    clean.reserve(body.size());
    while (!body.empty()) {
        size_t length = utf8CharLength(body);
        // Zero means no valid UTF-8 character starts here; dropping just one byte lets the next
        // character be read again.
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
    // For url="a.mp3">, the piece 'a.mp3">' is cut to "a" and returned as "a.mp3"; a piece without
    // .mp3 stays whole before the suffix.
    return std::string(piece) + std::string(kSoundSuffix);
}

std::string soundAddressInPage(std::string_view body) {
    return soundAddressInText(dictionaryPageText(body));
}

}  // namespace lumivo
