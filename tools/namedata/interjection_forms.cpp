#include "interjection_forms.h"

#include <vector>

#include "utf8.h"

namespace lumivo::namedata {
namespace {

bool oneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

bool startsClause(const std::vector<char32_t>& text, size_t i) {
    return i == 0 || oneOf(text[i - 1], U"，。、；：？！「『“‘");
}

std::string joined(const std::vector<char32_t>& text) {
    std::string out;
    for (char32_t c : text) out += utf8Of(c);
    return out;
}

// 於 begins the clause and the word after it is one the interjection goes with in the odes and
// hymns (於乎 and 於戲 are "alas", 於穆 and 於皇 praise).
bool isInterjection(const std::vector<char32_t>& text, size_t i, std::u32string_view following) {
    return startsClause(text, i) && i + 1 < text.size() && oneOf(text[i + 1], following);
}

// 徵 after another note or before 羽, or in the tune name 徵招.
bool isNote(const std::vector<char32_t>& text, size_t i) {
    return (i > 0 && oneOf(text[i - 1], U"宮宫商角變变流清嚼")) ||
           (i + 1 < text.size() && oneOf(text[i + 1], U"羽招"));
}

}  // namespace

size_t keepInterjectionAndNote(std::string_view original, std::string& converted) {
    std::vector<char32_t> from = codePoints(original), to = codePoints(converted);
    if (from.size() != to.size()) return 0;
    size_t kept = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i] == U'於' && to[i] == U'于' && isInterjection(from, i, U"乎戲戏穆鑠铄赫昭皇")) {
            to[i] = U'於', ++kept;
        } else if (from[i] == U'徵' && to[i] == U'征' && isNote(from, i)) {
            to[i] = U'徵', ++kept;
        }
    }
    if (kept > 0) converted = joined(to);
    return kept;
}

size_t restoreOdeInterjections(std::string& text) {
    std::vector<char32_t> t = codePoints(text);
    size_t restored = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == U'于' && isInterjection(t, i, U"穆乎皇铄昭赫缉论乐牣荐绎")) t[i] = U'於', ++restored;
    if (restored > 0) text = joined(t);
    return restored;
}

}  // namespace lumivo::namedata
