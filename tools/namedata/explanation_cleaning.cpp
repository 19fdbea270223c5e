#include "explanation_cleaning.h"

#include <vector>

#include "utf8.h"

namespace lumivo::namedata {
namespace {

bool isIdeograph(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x3134F) ||
           (c >= 0xF900 && c <= 0xFAFF) || c == U'〇';
}

bool isDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= U'０' && c <= U'９');
}

// The punctuation and signs of Chinese dictionary text.
bool isTextSign(char32_t c) {
    static const std::u32string kSigns = U"，。；：、？！“”‘’（）《》〈〉【】…—·｜%％°.／ ";
    return kSigns.find(c) != std::u32string::npos;
}

bool endsSense(char32_t c) {
    return c == U'，' || c == U'；' || c == U'。' || c == U'：' || c == U'）';
}

std::string text(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += utf8Of(c);
    return out;
}

// Half-width marks of the package in their Chinese form; straight quotes paired as “ ”.
std::u32string normalised(std::u32string s) {
    bool open = true;
    for (char32_t& c : s) {
        switch (c) {
            case ';':
                c = U'；';
                break;
            case ',':
                c = U'，';
                break;
            case ':':
                c = U'：';
                break;
            case '(':
                c = U'（';
                break;
            case ')':
                c = U'）';
                break;
            case '?':
                c = U'？';
                break;
            case '!':
                c = U'！';
                break;
            case U'﹑':
                c = U'、';
                break;
            case '"':
                c = open ? U'“' : U'”';
                open = !open;
                break;
            default:
                break;
        }
    }
    return s;
}

// 见“张扬”, 同“张扬”, 亦作“张扬” and the like, naming the headword itself.
bool pointsToItself(const std::u32string& sense, const std::u32string& word) {
    std::u32string quoted = U"“" + word + U"”";
    for (size_t at = sense.find(quoted); at != std::u32string::npos; at = sense.find(quoted, at + 1)) {
        if (at == 0) continue;
        char32_t before = sense[at - 1];
        if (before == U'见' || before == U'同' || before == U'作' || before == U'犹') return true;
    }
    return false;
}

bool isMeasure(const std::u32string& s, size_t at) {
    static const std::u32string kUnits[] = {U"米",   U"厘米", U"毫米", U"千米", U"公里", U"千克",
                                            U"公斤", U"克",   U"吨",   U"亩",   U"公顷"};
    while (at < s.size() && (isDigit(s[at]) || s[at] == '.')) ++at;
    for (const std::u32string& u : kUnits)
        if (s.compare(at, u.size(), u) == 0) return true;
    return false;
}

// The package writes 象 for 像 in comparisons ("象泰山一样稳固", "好象"), a form the standard gave up in
// 1986. Such a 象 opens a comparison closed within a few characters by 一样, 那样, 似的 or 一般, or follows
// 好 or 就; the 象 of a word (形象, 现象, 象征, 象棋) stays.
void modernizeXiang(std::u32string& sense) {
    static const std::u32string kWordBefore = U"形现印景对气想抽迹表大万意假图物天星脉卦具幻病乱险拟映心音色";
    static const std::u32string kWordAfter = U"征形棋牙声素限数";
    static const std::u32string kClosers[] = {U"一样", U"那样", U"似的", U"一般"};
    for (size_t at = sense.find(U'象'); at != std::u32string::npos; at = sense.find(U'象', at + 1)) {
        char32_t before = at > 0 ? sense[at - 1] : 0, after = at + 1 < sense.size() ? sense[at + 1] : 0;
        bool comparison = before == U'好' || before == U'就';
        if (!comparison && kWordBefore.find(before) == std::u32string::npos &&
            kWordAfter.find(after) == std::u32string::npos) {
            std::u32string ahead = sense.substr(at + 1, 12);
            for (const std::u32string& closer : kClosers)
                if (ahead.find(closer) != std::u32string::npos) comparison = true;
        }
        if (comparison) sense[at] = U'像';
    }
}

enum class SenseOutcome { Kept, SelfReference, Measurement, Empty };

SenseOutcome cleanSense(std::u32string& sense, const std::u32string& word, CleaningStats& stats) {
    if (pointsToItself(sense, word)) return SenseOutcome::SelfReference;
    modernizeXiang(sense);
    // A range between numbers: a measured one may have lost its decimal point, the rest reads 至.
    for (size_t i = 1; i + 1 < sense.size(); ++i) {
        if (sense[i] != U'～' || !isDigit(sense[i - 1]) || !isDigit(sense[i + 1])) continue;
        if (isMeasure(sense, i + 1)) return SenseOutcome::Measurement;
        sense[i] = U'至';
    }
    // （～儿） names the form with 儿.
    for (size_t at = sense.find(U"（～儿）"); at != std::u32string::npos; at = sense.find(U"（～儿）"))
        sense.replace(at, 4, U"（" + word + U"儿）");
    // Examples follow the sense without their colon; where they begin can only be told by the first
    // placeholder or separator, so they are cut off at the last break of the sense before it.
    // An example glued on without any mark shows itself by the headword, which a definition does not
    // use (unless quoted); with no break before it the sense cannot be told from the example.
    size_t marker = sense.find_first_of(U"～ㄧ｜◇");
    if (marker == std::u32string::npos && !word.empty()) {
        for (size_t at = sense.find(word); at != std::u32string::npos; at = sense.find(word, at + 1)) {
            if (at > 0 && (sense[at - 1] == U'“' || sense[at - 1] == U'（')) continue;
            marker = at;
            break;
        }
    }
    if (marker != std::u32string::npos) {
        size_t cut = std::u32string::npos;
        for (size_t i = marker; i > 0; --i) {
            if (endsSense(sense[i - 1])) {
                cut = sense[i - 1] == U'）' ? i : i - 1;
                break;
            }
        }
        // Only a full stop or a semicolon surely ends the definition: after a comma, or with no break at
        // all, the glued example may have begun earlier (大致相像找出犯错误的原因，避免再犯～的错误), so the
        // whole sense goes rather than show half an example as its meaning.
        stats.examplesDropped++;
        if (cut == std::u32string::npos || cut == 0 || sense[cut] == U'，' || sense[cut] == U'、' ||
            sense[cut] == U'：')
            return SenseOutcome::Empty;
        sense.erase(cut);
    }
    while (!sense.empty() && (sense.back() == U' ' || sense.back() == U'，' || sense.back() == U'；' ||
                              sense.back() == U'：' || sense.back() == U'、'))
        sense.pop_back();
    // A sense that lost its examples ends as a sentence.
    if (marker != std::u32string::npos && !sense.empty() &&
        std::u32string(U"。？！”）》").find(sense.back()) == std::u32string::npos)
        sense += U'。';
    size_t ideographs = 0;
    for (char32_t c : sense) ideographs += isIdeograph(c) ? 1 : 0;
    return ideographs < 2 ? SenseOutcome::Empty : SenseOutcome::Kept;
}

// "1.…\n2.…", "①…②…" or one plain text: the senses without their numbers.
std::vector<std::u32string> sensesOf(const std::u32string& meaning) {
    std::vector<std::u32string> senses;
    std::u32string current;
    auto flush = [&] {
        size_t b = 0;
        while (b < current.size() && (current[b] == ' ' || current[b] == '\r')) ++b;
        size_t digits = b;
        while (digits < current.size() && current[digits] >= '0' && current[digits] <= '9') ++digits;
        if (digits > b && digits < current.size() && (current[digits] == '.' || current[digits] == ')'))
            b = digits + 1;
        std::u32string s = current.substr(b);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
        if (!s.empty()) senses.push_back(s);
        current.clear();
    };
    for (char32_t c : meaning) {
        if (c == '\n' || (c >= U'①' && c <= U'⑳')) {
            flush();
            continue;
        }
        current += c;
    }
    flush();
    return senses;
}

}  // namespace

std::string cleanMeaning(const std::string& word, std::string_view meaning, CleaningStats& stats) {
    std::vector<char32_t> w = codePoints(word);
    std::u32string headword(w.begin(), w.end());
    std::vector<char32_t> m = codePoints(meaning);
    std::u32string all = normalised(std::u32string(m.begin(), m.end()));
    bool strayHeadword = headword.empty();
    for (char32_t c : headword) strayHeadword |= !isIdeograph(c);
    std::string out;
    bool stray = strayHeadword;
    for (std::u32string& sense : sensesOf(all)) {
        if (stray) break;
        switch (cleanSense(sense, headword, stats)) {
            case SenseOutcome::SelfReference:
                stats.selfReferences++;
                continue;
            case SenseOutcome::Measurement:
                stats.measurements++;
                continue;
            case SenseOutcome::Empty:
                continue;
            case SenseOutcome::Kept:
                break;
        }
        for (char32_t c : sense) stray |= !(isIdeograph(c) || isDigit(c) || isTextSign(c));
        if (!out.empty()) out += "\n";
        out += text(sense);
    }
    if (stray) {
        stats.straySymbolEntries++;
        return {};
    }
    if (out.empty()) stats.emptyEntries++;
    return out;
}

}  // namespace lumivo::namedata
