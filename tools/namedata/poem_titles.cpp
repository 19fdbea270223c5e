#include "poem_titles.h"

#include <map>
#include <set>
#include <utility>

#include "utf8.h"

namespace lumivo::namedata {

std::string chineseNumber(int n) {
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const kUnits[] = {"千", "百", "十", ""};
    if (n <= 0 || n > 9999) return std::to_string(n);
    int places[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    std::string out;
    bool zero = false;
    for (int i = 0; i < 4; ++i) {
        if (places[i] == 0) {
            zero = !out.empty();
            continue;
        }
        if (zero) out += kDigits[0];
        zero = false;
        // 十一 rather than 一十一 when the number begins with its tens.
        if (!(i == 2 && places[i] == 1 && out.empty())) out += kDigits[places[i]];
        out += kUnits[i];
    }
    return out;
}

std::string songTitle(std::string_view rhythmic, std::string_view content) {
    std::string tune(rhythmic.substr(0, rhythmic.find("・")));
    if (tune.find("·") != std::string::npos) return tune;  // the collection gives a title of its own
    std::string first;
    for (const std::string& c : utf8Characters(content)) {
        if (std::string_view("，。、；：？！「」『』“”‘’《》·").find(c) != std::string_view::npos) {
            if (first.empty()) continue;
            break;
        }
        first += c;
    }
    return first.empty() ? tune : tune + "·" + first;
}

namespace {

bool isNumeral(const std::string& c) {
    return std::string_view("一二三四五六七八九十○〇零廿百").find(c) != std::string_view::npos;
}

// The text of a bracket pair: kept without the brackets, unless it is only a footnote number.
void appendSupplied(const std::vector<std::string>& inside, std::string& out) {
    bool numbers = true;
    for (const std::string& c : inside) numbers = numbers && isNumeral(c);
    if (numbers) return;
    for (const std::string& c : inside) out += c;
}

// Square brackets and what they hold, the rest as it is.
std::string withoutBrackets(const std::vector<std::string>& chars) {
    std::string out;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] != "[" && chars[i] != "［") {
            out += chars[i];
            continue;
        }
        size_t close = i + 1;
        while (close < chars.size() && chars[close] != "]" && chars[close] != "］") ++close;
        if (close == chars.size()) continue;  // an opening bracket alone goes
        appendSupplied({chars.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        chars.begin() + static_cast<std::ptrdiff_t>(close)},
                       out);
        i = close;
    }
    std::string kept;
    for (const std::string& c : utf8Characters(out))
        if (c != "]" && c != "］") kept += c;
    return kept;
}

bool isPlaceNote(const std::string& note) {
    // "（其二）": the poem's place in its set, which the titles of a set need.
    std::vector<std::string> chars = utf8Characters(note);
    if (chars.size() < 4 || chars[1] != "其") return false;
    for (size_t i = 2; i + 1 < chars.size(); ++i)
        if (!isNumeral(chars[i])) return false;
    return true;
}

// Quotes of one kind that have no partner in the text.
std::string withoutUnpairedQuotes(const std::string& text, const char* open, const char* close) {
    std::vector<std::string> chars = utf8Characters(text);
    std::vector<bool> drop(chars.size(), false);
    std::vector<size_t> opened;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == open) {
            opened.push_back(i);
        } else if (chars[i] == close) {
            if (opened.empty())
                drop[i] = true;
            else
                opened.pop_back();
        }
    }
    for (size_t i : opened) drop[i] = true;
    std::string out;
    for (size_t i = 0; i < chars.size(); ++i)
        if (!drop[i]) out += chars[i];
    return out;
}

}  // namespace

std::string cleanTitle(std::string_view title) {
    // What follows a tab is the poem's short preface ("卖炭翁<TAB>苦宫市也").
    std::vector<std::string> chars = utf8Characters(title.substr(0, title.find('\t')));
    std::string text;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (c == "（" || c == "〖") {
            // The whole note, however deep its own parentheses go.
            const std::string close = c == "（" ? "）" : "〗";
            int depth = 0;
            size_t end = i;
            for (; end < chars.size(); ++end) {
                if (chars[end] == c) ++depth;
                if (chars[end] == close && --depth == 0) break;
            }
            std::string note;
            for (size_t k = i; k <= end && k < chars.size(); ++k) note += chars[k];
            if (c == "（" && end < chars.size() && isPlaceNote(note)) text += note;
            i = end;
            continue;
        }
        if (c == "）" || c == "〗" || c == "□" || c == "…") continue;
        text += c;
    }
    text = withoutBrackets(utf8Characters(text));
    text = withoutUnpairedQuotes(text, "“", "”");
    text = withoutUnpairedQuotes(text, "「", "」");
    text = withoutUnpairedQuotes(text, "《", "》");
    // One space between words, none at the ends, no mark left at the start or the end.
    std::string out;
    for (char ch : text)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    for (const char* mark : {"、", "，", "：", "。"}) {
        const std::string m(mark);
        while (out.size() >= m.size() && out.compare(out.size() - m.size(), m.size(), m) == 0)
            out.erase(out.size() - m.size());
        while (out.rfind(m, 0) == 0) out.erase(0, m.size());
    }
    // A title the cleaning left without words: 失题, before the number of the poem in its set.
    bool words = false;
    for (const std::string& c : utf8Characters(out)) words = words || (c != " " && !isNumeral(c));
    if (words || (!out.empty() && out == trimmed(title))) return out;
    return out.empty() ? "失题" : "失题 " + out;
}

std::string cleanPoetName(std::string_view name) {
    std::string out = withoutBrackets(utf8Characters(trimmed(name)));
    return out.empty() ? std::string(trimmed(name)) : out;
}

size_t distinguishRepeatedTitles(const std::vector<std::string>& authors, std::vector<std::string>& titles,
                                 const std::vector<bool>& keep) {
    std::set<std::pair<std::string, std::string>> taken;
    for (size_t i = 0; i < titles.size(); ++i) taken.insert({authors[i], titles[i]});
    std::map<std::pair<std::string, std::string>, int> seen;
    auto kept = [&](size_t i) { return i < keep.size() && keep[i]; };
    for (size_t i = 0; i < titles.size(); ++i)
        if (kept(i)) seen[{authors[i], titles[i]}] = 1;
    size_t changed = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
        if (kept(i)) continue;
        int& n = seen[{authors[i], titles[i]}];
        if (++n == 1) continue;
        std::string title;
        do {
            title = titles[i] + "（其" + chineseNumber(n) + "）";
        } while (!taken.insert({authors[i], title}).second && ++n);
        titles[i] = title;
        ++changed;
    }
    return changed;
}

}  // namespace lumivo::namedata
