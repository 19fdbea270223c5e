/*
 * Walks the converted text and its original side by side, one code point at a time. Wherever only
 * the original character fits GBK, it puts that character back. A text that already fits, or whose
 * length differs, is left as it is and counts 0.
 */
#include "gbk_fallback.h"

#include "text/gbk.h"
#include "utf8.h"

namespace lumivo::namedata {

size_t keepOriginalWhereGbkLacks(std::string_view original, std::string& converted) {
    if (gbkCanHold(converted)) return 0;
    std::vector<char32_t> from = codePoints(original), to = codePoints(converted);
    if (from.size() != to.size()) return 0;
    size_t replaced = 0;
    std::string out;
    out.reserve(converted.size());
    for (size_t i = 0; i < to.size(); ++i) {
        std::string c = utf8Of(to[i]);
        if (to[i] >= 0x80 && !gbkCanHold(c)) {
            std::string o = utf8Of(from[i]);
            if (gbkCanHold(o)) {
                c = o;
                ++replaced;
            }
        }
        out += c;
    }
    converted = std::move(out);
    return replaced;
}

}  // namespace lumivo::namedata
