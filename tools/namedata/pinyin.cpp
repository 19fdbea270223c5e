/*
 * Gathers a character's pinyin readings from the fields of a UnihanEntry, strips tone marks,
 * splits plain syllables into initial and final, and orders readings for display. Every collector
 * goes through addReading, which trims each reading, skips empty ones and keeps only the first
 * occurrence, so each list has no repeats and keeps source order. orderedReadings merges two lists
 * by the same rule before moving readings to the front.
 */
#include "pinyin.h"

#include <algorithm>

#include "unihan.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

void addReading(std::vector<std::string>& out, std::string_view reading) {
    reading = trimmed(reading);
    if (reading.empty()) return;
    std::string r(reading);
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(std::move(r));
}

// "0573.120:jiē 0579.030:jié" or "1464.090,1464.091*:zhě": the readings after each colon.
void addIndexedReadings(std::vector<std::string>& out, std::string_view field) {
    // An item without a colon adds nothing; "1464.090,1464.091*:zhě" yields only zhě, since just
    // the part after the colon is split at commas.
    for (std::string_view item : splitAt(field, ' ')) {
        size_t colon = item.find(':');
        if (colon == std::string_view::npos) continue;
        for (std::string_view r : splitAt(item.substr(colon + 1), ',')) addReading(out, r);
    }
}

}  // namespace

std::vector<std::string> readingsOf(const UnihanEntry& e) {
    std::vector<std::string> out;
    for (std::string_view r : splitAt(e.mandarin, ' ')) addReading(out, r);
    addIndexedReadings(out, e.tghz2013);
    addIndexedReadings(out, e.xhc1983);
    // kHanyuPinyin is consulted only when kMandarin and both modern dictionaries gave nothing.
    if (out.empty()) addIndexedReadings(out, e.hanyuPinyin);
    return out;
}

std::vector<std::string> standardReadingsOf(const UnihanEntry& e) {
    std::vector<std::string> out;
    addIndexedReadings(out, e.tghz2013);
    return out;
}

std::vector<std::string> xiandaiReadingsOf(const UnihanEntry& e) {
    std::vector<std::string> out;
    addIndexedReadings(out, e.xhc1983);
    return out;
}

std::vector<std::string> modernReadingsOf(const UnihanEntry& e) {
    // The standard's own dictionary speaks for the characters it holds: 现代汉语词典 still lists
    // book readings (崴 wēi of 崴嵬, 革 jí of 病革) that are not offered as readings today.
    std::vector<std::string> out = standardReadingsOf(e);
    // When the standard holds the character, its readings replace 现代汉语词典's entirely rather than
    // being merged with them.
    return out.empty() ? xiandaiReadingsOf(e) : out;
}

std::string plainPinyin(std::string_view reading) {
    std::string out;
    // Each code point maps to at most one ASCII letter: a toned vowel to its bare letter, the ü
    // forms to v, capitals to lower case. míng gives ming and lǚ gives lv.
    for (char32_t cp : codePoints(reading)) {
        char c = 0;
        switch (cp) {
            case U'ā':
            case U'á':
            case U'ǎ':
            case U'à':
                c = 'a';
                break;
            case U'ē':
            case U'é':
            case U'ě':
            case U'è':
            case U'ê':
            case U'ế':
            case U'ề':
                c = 'e';
                break;
            case U'ī':
            case U'í':
            case U'ǐ':
            case U'ì':
                c = 'i';
                break;
            case U'ō':
            case U'ó':
            case U'ǒ':
            case U'ò':
                c = 'o';
                break;
            case U'ū':
            case U'ú':
            case U'ǔ':
            case U'ù':
                c = 'u';
                break;
            case U'ǖ':
            case U'ǘ':
            case U'ǚ':
            case U'ǜ':
            case U'ü':
                c = 'v';
                break;
            case U'ń':
            case U'ň':
            case U'ǹ':
                c = 'n';
                break;
            case U'ḿ':
                c = 'm';
                break;
            default:
                if (cp >= 'a' && cp <= 'z')
                    c = static_cast<char>(cp);
                else if (cp >= 'A' && cp <= 'Z')
                    c = static_cast<char>(cp - 'A' + 'a');
                // combining marks (U+0300-U+036F) and anything else carry no letter
        }
        // A code point that yields no letter is dropped, so a combining mark after a base letter
        // leaves only that letter.
        if (c != 0) out += c;
    }
    return out;
}

SyllableParts splitSyllable(std::string_view plain) {
    // The syllabic nasals are tested before any initial, since h, m and n are initials too: hng
    // would otherwise split into h + ng.
    static const char* kNasals[] = {"m", "n", "ng", "hm", "hng"};
    for (const char* n : kNasals)
        if (plain == n) return {"", std::string(plain)};
    // The two-letter initials are tried before single letters, so zhang gives zh + ang, not z +
    // hang.
    for (const char* two : {"zh", "ch", "sh"})
        if (plain.substr(0, 2) == two) return {two, std::string(plain.substr(2))};
    // y and w count as initials, so yuan gives y + uan; a syllable starting with a vowel, or an
    // empty one, gives an empty initial.
    if (!plain.empty() && std::string_view("bpmfdtnlgkhjqxrzcsyw").find(plain[0]) != std::string_view::npos)
        return {std::string(plain.substr(0, 1)), std::string(plain.substr(1))};
    return {"", std::string(plain)};
}

bool isNeutralTone(std::string_view reading) {
    for (char32_t cp : codePoints(reading))
        if (cp > 0x7F && cp != U'ü' && cp != U'ê')
            return false;  // the other letters beyond ASCII carry a tone
    return true;
}

std::vector<std::string> orderedReadings(const std::vector<std::string>& preferred,
                                         const std::vector<std::string>& others, const std::string& main) {
    std::vector<std::string> out;
    for (const std::string& r : preferred) addReading(out, r);
    for (const std::string& r : others) addReading(out, r);
    // Rotating [begin, it + 1) moves the main reading to the front and shifts the readings before
    // it back by one place, keeping their order.
    if (auto it = std::find(out.begin(), out.end(), main); !main.empty() && it != out.end())
        std::rotate(out.begin(), it, it + 1);
    // This runs after the main reading is placed, so a neutral-tone main reading still yields to
    // the first toned reading; when every reading is neutral the order is unchanged.
    if (!out.empty() && isNeutralTone(out.front())) {
        auto toned =
            std::find_if(out.begin(), out.end(), [](const std::string& r) { return !isNeutralTone(r); });
        if (toned != out.end()) std::rotate(out.begin(), toned, toned + 1);
    }
    return out;
}

}  // namespace lumivo::namedata
