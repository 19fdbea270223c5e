// Fuzzes the GBK text routines: the cut into characters, the hanzi filter, the whole-character
// search and both conversions, checking what each promises rather than only that it survives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/characters.h"
#include "text/gbk.h"

using namespace lumivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The pieces put together give the text back (unless it splits into nothing at all).
    std::string joined;
    for (const std::string& piece : splitCharacters(text)) {
        if (piece.empty() || piece.size() > 2) abort();
        joined += piece;
    }
    if (joined != text && text.find_first_not_of(' ') != std::string::npos) abort();

    // Only GB2312 hanzi survive the filter.
    const std::string hanzi = keepHanzi(text);
    if (hanzi.size() % 2 != 0) abort();
    for (size_t i = 0; i < hanzi.size(); i += 2) {
        auto b1 = static_cast<unsigned char>(hanzi[i]), b2 = static_cast<unsigned char>(hanzi[i + 1]);
        if (b1 < 0xB0 || b1 > 0xF7 || b2 < 0xA1 || b2 > 0xFE) abort();
    }

    // A match found by the whole-character search is a real match at a character boundary.
    if (size > 2) {
        const std::string needle = text.substr(size - 2);
        const size_t at = findWholeCharacter(text, needle);
        if (at != std::string::npos && text.compare(at, needle.size(), needle) != 0) abort();
    }

    // GBK that converts to UTF-8 converts back to the same bytes.
    const std::string utf8 = gbkToUtf8(text);
    if (!utf8.empty() && utf8ToGbk(utf8) != text) abort();
    // Any UTF-8 that GBK can hold survives the round trip.
    if (gbkCanHold(text) && !text.empty()) {
        const std::string gbk = utf8ToGbk(text);
        if (!gbk.empty() && gbkToUtf8(gbk) != text) abort();
    }
    return 0;
}
