/*
 * Turns pinyin readings into Syllables and derives what the sound checks compare.
 * parseMarkedSyllable walks GBK text: lowercase ASCII letters are copied, and each two-byte pair
 * must be one of the marked vowels, which gives a letter and possibly a tone.
 * parseNumberedSyllable reads letters with an optional final tone digit. splitReadings cuts comma
 * lists. syllableFinal strips the initial for rhyme tests, and standardFinal also rewrites y, w
 * and ü after j, q, x. toneClass and tonePattern map tones to 平, 仄 and 轻.
 */
#include "sound/syllable.h"

#include <array>

#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// letter is what goes into plain, and tone is 0 for the unmarked ü.
struct MarkedVowel {
    const std::string* text;  // GBK, two bytes
    char letter;
    int tone;
};

// The marked vowels of the pinyin alphabet, as GB2312 holds them; ü is written v.
const std::array<MarkedVowel, 25>& markedVowels() {
    static const std::array<MarkedVowel, 25> vowels = {{
        {&"ā"_gbk, 'a', 1}, {&"á"_gbk, 'a', 2}, {&"ǎ"_gbk, 'a', 3}, {&"à"_gbk, 'a', 4}, {&"ē"_gbk, 'e', 1},
        {&"é"_gbk, 'e', 2}, {&"ě"_gbk, 'e', 3}, {&"è"_gbk, 'e', 4}, {&"ī"_gbk, 'i', 1}, {&"í"_gbk, 'i', 2},
        {&"ǐ"_gbk, 'i', 3}, {&"ì"_gbk, 'i', 4}, {&"ō"_gbk, 'o', 1}, {&"ó"_gbk, 'o', 2}, {&"ǒ"_gbk, 'o', 3},
        {&"ò"_gbk, 'o', 4}, {&"ū"_gbk, 'u', 1}, {&"ú"_gbk, 'u', 2}, {&"ǔ"_gbk, 'u', 3}, {&"ù"_gbk, 'u', 4},
        {&"ǖ"_gbk, 'v', 1}, {&"ǘ"_gbk, 'v', 2}, {&"ǚ"_gbk, 'v', 3}, {&"ǜ"_gbk, 'v', 4}, {&"ü"_gbk, 'v', 0},
    }};
    return vowels;
}

// Only lowercase ASCII counts, so capitals, digits or blanks in a reading make parseMarkedSyllable
// fail.
bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

std::optional<Syllable> parseMarkedSyllable(std::string_view gbk) {
    Syllable s;
    size_t i = 0;
    while (i < gbk.size()) {
        char c = gbk[i];
        if (isLetter(c)) {
            s.plain.push_back(c);
            ++i;
            continue;
        }
        // Any non-letter byte must begin a pair, so a lone byte at the end fails.
        if (i + 1 >= gbk.size()) return std::nullopt;
        const std::string_view pair = gbk.substr(i, 2);
        bool known = false;
        for (const MarkedVowel& v : markedVowels()) {
            if (pair != *v.text) continue;
            // A syllable carries one mark at most.
            if (v.tone != 0 && s.tone != 0) return std::nullopt;
            s.plain.push_back(v.letter);
            if (v.tone != 0) s.tone = v.tone;
            known = true;
            break;
        }
        if (!known) return std::nullopt;
        i += 2;
    }
    // A text with no letters, including an empty one, is not a syllable.
    if (s.plain.empty()) return std::nullopt;
    return s;
}

std::optional<Syllable> parseNumberedSyllable(std::string_view ascii) {
    Syllable s;
    for (size_t i = 0; i < ascii.size(); ++i) {
        char c = ascii[i];
        if (isLetter(c)) {
            if (s.tone != 0) return std::nullopt;  // letters after the digit
            s.plain.push_back(c);
        } else if (c >= '1' && c <= '4' && i + 1 == ascii.size() && !s.plain.empty()) {
            s.tone = c - '0';
        } else {
            return std::nullopt;
        }
    }
    if (s.plain.empty()) return std::nullopt;
    return s;
}

std::vector<std::string> splitReadings(std::string_view gbkList) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= lets the piece after the last comma be read. A trailing comma yields an empty piece,
    // which is dropped: "lè, yuè," gives lè, yuè.
    while (start <= gbkList.size()) {
        size_t comma = gbkList.find(',', start);
        if (comma == std::string_view::npos) comma = gbkList.size();
        std::string_view piece = gbkList.substr(start, comma - start);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        if (!piece.empty()) out.emplace_back(piece);
        start = comma + 1;
    }
    return out;
}

std::string syllableFinal(std::string_view plain) {
    if (plain == "ng" || plain == "hng" || plain == "hm") return std::string(plain);  // syllabic nasals
    // y and w count as initials here: yang rhymes with zhang, wei with gui only loosely.
    for (std::string_view initial : {"zh", "ch", "sh"})
        if (plain.substr(0, 2) == initial && plain.size() > 2) return std::string(plain.substr(2));
    static constexpr std::string_view kInitials = "bpmfdtnlgkhjqxrzcsyw";
    // A one-letter syllable stays whole, and a vowel-led one such as "er" is never stripped.
    if (plain.size() > 1 && kInitials.find(plain.front()) != std::string_view::npos)
        return std::string(plain.substr(1));
    return std::string(plain);
}

std::string standardFinal(std::string_view plain) {
    // The size check guarantees rest is non-empty. Examples: yuan gives van, yin gives in, yang
    // gives iang, you gives iou.
    if (plain.size() > 1 && plain.front() == 'y') {
        std::string_view rest = plain.substr(1);
        if (rest.front() == 'u') return "v" + std::string(rest.substr(1));
        return rest.front() == 'i' ? std::string(rest) : "i" + std::string(rest);
    }
    if (plain.size() > 1 && plain.front() == 'w') {
        std::string_view rest = plain.substr(1);
        // wu gives u, and wei gives uei.
        return rest.front() == 'u' ? std::string(rest) : "u" + std::string(rest);
    }
    std::string final = syllableFinal(plain);
    // Here xue has the final ue, which becomes ve.
    if (!final.empty() && final.front() == 'u' && plain.size() > 1 &&
        std::string_view("jqx").find(plain.front()) != std::string_view::npos)
        final.front() = 'v';
    return final;
}

const std::string& toneClass(int tone) {
    if (tone == 1 || tone == 2) return "平"_gbk;
    if (tone == 3 || tone == 4) return "仄"_gbk;
    // Every tone other than 1 to 4, including 0, falls into this class.
    return "轻"_gbk;
}

std::string tonePattern(const std::vector<Syllable>& syllables) {
    std::string pattern;
    // The classes are joined one per syllable: tones 1, 3, 2 give 平仄平.
    for (const Syllable& s : syllables) pattern += toneClass(s.tone);
    return pattern;
}

}  // namespace lumivo
