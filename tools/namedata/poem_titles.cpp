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

size_t distinguishRepeatedTitles(const std::vector<std::string>& authors, std::vector<std::string>& titles) {
    std::set<std::pair<std::string, std::string>> taken;
    for (size_t i = 0; i < titles.size(); ++i) taken.insert({authors[i], titles[i]});
    std::map<std::pair<std::string, std::string>, int> seen;
    size_t changed = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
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
