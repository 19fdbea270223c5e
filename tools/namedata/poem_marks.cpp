#include "poem_marks.h"

#include "utf8.h"

namespace lumivo::namedata {
namespace {

bool isHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}

// The marks that end or divide a clause; two of them never stand side by side in a verse.
bool isClauseMark(char32_t c) {
    return std::u32string_view(U"，。、；：？！").find(c) != std::u32string_view::npos;
}

bool isKeptPunctuation(char32_t c) {
    return isClauseMark(c) || std::u32string_view(U"「」『』“”‘’《》·").find(c) != std::u32string_view::npos;
}

char32_t fullWidth(char32_t c) {
    switch (c) {
        case U'?':
            return U'？';
        case U'!':
            return U'！';
        case U',':
            return U'，';
        case U';':
            return U'；';
        case U':':
            return U'：';
        default:
            return 0;
    }
}

// The position after the group that opens at `i` and closes with `close` (nested groups of the
// same kind included); the end of the text when it never closes.
size_t skipGroup(const std::vector<char32_t>& text, size_t i, char32_t open, char32_t close) {
    int depth = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == open) ++depth;
        if (text[i] == close && --depth == 0) return i + 1;
    }
    return text.size();
}

}  // namespace

std::string removeEditorialMarks(std::string_view utf8, MarkCounts& counts) {
    std::vector<char32_t> text = codePoints(utf8);
    std::u32string out;
    size_t notes = 0, marks = 0, lost = 0;
    auto append = [&](char32_t c) {
        if (isClauseMark(c)) {
            if (out.empty()) {
                ++marks;
                return;
            }
            if (isClauseMark(out.back())) {
                // A question or an exclamation outweighs the mark that a removed note left after it.
                if (out.back() != U'？' && out.back() != U'！') out.back() = c;
                ++marks;
                return;
            }
        }
        out += c;
    };
    for (size_t i = 0; i < text.size();) {
        char32_t c = text[i];
        if (c == U'（' || c == U'(') {
            i = skipGroup(text, i, c, c == U'（' ? U'）' : U')');
            ++notes;
        } else if (c == U'〖') {
            i = skipGroup(text, i, U'〖', U'〗');
            ++notes;
        } else if (c == U'{') {
            i = skipGroup(text, i, U'{', U'}');
            ++lost;
        } else if (c == U'□' || c == U'■' || c == U'●' || c == U'○' || c == U'〇') {
            ++lost, ++i;
        } else if (c == U'々' && !out.empty() && isHan(out.back())) {
            out += out.back(), ++i;
        } else if (isHan(c) || isKeptPunctuation(c)) {
            append(c), ++i;
        } else if (char32_t w = fullWidth(c)) {
            append(w), ++i;
        } else {
            ++marks, ++i;  // brackets around supplied words, spaces, stray symbols
        }
    }
    while (!out.empty() && isClauseMark(out.back()) && out.back() != U'。' && out.back() != U'？' &&
           out.back() != U'！' && out.back() != U'；')
        out.pop_back(), ++marks;
    counts.notes += notes;
    counts.marks += marks;
    counts.lostCharacters += lost;
    if (notes + marks + lost > 0) counts.records++;
    std::string result;
    for (char32_t c : out) result += utf8Of(c);
    return result;
}

}  // namespace lumivo::namedata
