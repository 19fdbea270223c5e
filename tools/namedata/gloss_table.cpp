/*
 * Checks and loads the team's glosses. glossFault scans one gloss as UTF-32: it steps over each
 * （…） holding only a reading and rejects Latin letters or control characters elsewhere.
 * readGlosses applies that check, a header check, the one-character rule and the caller's holdable
 * test to every line of each .tsv file in name order. It stops at the first fault with its file
 * and line, and firstPlace lets a repeat name both places. glossSource picks the one other
 * character whose gloss a form may borrow.
 */
#include "gloss_table.h"

#include <map>

#include "file_input.h"
#include "text_join.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// Beyond ASCII the ranges cover accented letters and combining marks, so pinyin with tone marks,
// written either way, counts as Latin.
bool latin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F) ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x1E00 && c <= 0x1EFF);  // tone marks, ḿ ế
}

// A reading such as （zhǎng） or （a）: letters, tone marks and spaces only.
bool reading(const std::u32string& inside) {
    // Empty parentheses are not a reading; they are then scanned as plain text, where they pass.
    if (inside.empty()) return false;
    for (char32_t c : inside)
        if (!latin(c) && c != U' ' && c != U'，' && c != U'、') return false;
    return true;
}

}  // namespace

std::string glossFault(std::string_view gloss) {
    std::vector<char32_t> cps = codePoints(gloss);
    // An empty gloss also yields no code points, so emptiness is tested first to tell it apart
    // from bad UTF-8.
    if (gloss.empty()) return "the gloss is empty";
    if (cps.empty()) return "the gloss is not UTF-8";
    std::u32string text(cps.begin(), cps.end());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'（') {
            size_t close = text.find(U'）', i);
            // Only a ） that closes a pure reading is skipped. Otherwise the scan goes on from the
            // （ itself, so letters inside other parentheses are still caught: （zhǎng） is skipped
            // whole, but in （见zh） the z fails.
            if (close != std::u32string::npos && reading(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        if (latin(text[i])) return "a Latin letter outside a reading in （）";
        if (text[i] < 0x20) return "a control character in the gloss";
        ++i;
    }
    return {};
}

std::string glossSource(const std::string& character, const std::string& openccForm,
                        const std::vector<std::string>& simplifiedVariants,
                        const std::function<bool(const std::string&)>& glossed) {
    std::string form;
    auto offer = [&](const std::string& candidate) {
        // An empty candidate or the character itself says nothing and passes. The first other
        // candidate fixes `form`, and a different later one makes the sources disagree.
        if (candidate.empty() || candidate == character) return true;
        if (!form.empty() && form != candidate) return false;  // the sources disagree
        form = candidate;
        return true;
    };
    if (!offer(openccForm)) return {};
    // Several simplified variants (乾: 干 and 乾) leave the form uncertain.
    if (simplifiedVariants.size() > 1) return {};
    for (const std::string& v : simplifiedVariants)
        if (!offer(v)) return {};
    // form stays empty when every source named only the character itself, and nothing is borrowed.
    if (form.empty() || soleCodePoint(form) == 0 || !glossed(form)) return {};
    return form;
}

std::optional<CharacterValues> readGlosses(const std::filesystem::path& folder,
                                           bool (*holdable)(std::string_view), std::string& error) {
    CharacterValues out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        error = folder.string() + ": the folder of glosses is missing";
        return std::nullopt;
    }
    std::map<std::string, std::string> firstPlace;  // character → file:line of its gloss
    for (const std::filesystem::path& file : filesIn(folder, ".tsv")) {
        std::optional<std::string> text = readFile(file);
        if (!text) {
            error = file.string() + ": cannot read the file";
            return std::nullopt;
        }
        std::string_view all = *text;
        if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
        out.files++;
        size_t number = 0;
        bool headerSeen = false;
        std::string failure;
        forEachLine(all, [&](std::string_view line) {
            ++number;
            if (!failure.empty() || trimmed(line).empty() || line.front() == '#') return;
            const std::string place = joined(file.string(), ":", std::to_string(number));
            auto fail = [&](const std::string& reason) { failure = joined(place, ": ", reason); };
            std::vector<std::string_view> fields = splitAt(line, '\t');
            if (!headerSeen) {
                headerSeen = true;
                if (fields.size() != 2 || fields[0] != "汉字" || fields[1] != "基本解释")
                    fail("the header is not 汉字<TAB>基本解释");
                return;
            }
            if (fields.size() != 2)
                return fail("2 tab-separated fields expected, found " + std::to_string(fields.size()));
            std::string character(fields[0]), gloss(fields[1]);
            if (soleCodePoint(character) == 0)
                return fail(joined("\"", character, "\" is not one character"));
            if (std::string fault = glossFault(gloss); !fault.empty())
                return fail(joined(character, ": ", fault));
            if (!holdable(gloss)) return fail(character + ": the gloss has a character GBK cannot write");
            // On a repeat, emplace leaves the map alone and returns the first place, which the
            // message quotes.
            auto [it, fresh] = firstPlace.emplace(character, place);
            if (!fresh) return fail(joined(character, " is glossed twice (first at ", it->second, ")"));
            out.values.emplace(character, gloss);
        });
        if (!failure.empty()) {
            error = failure;
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace lumivo::namedata
