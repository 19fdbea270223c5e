/*
 * Decides whether a birth moment can be charted and, for one it can, gathers what the chart asks
 * of a name. chartRefusal gates chartNeeds, which queries the birth chart and reads the animal out
 * of the zodiac advice text. It takes the favoured and shunned radicals from the same text through
 * adviceRadicals, then adds the element balance. All texts compared or returned are GBK.
 */
#include "chart/chart_complement.h"

#include "chart/birth_chart.h"
#include "chart/chart_advice.h"
#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {

std::string chartRefusal(const BirthMoment& m) {
    // Checked first so that a real month and hour with a missing day, such as 2023-2-30, get a
    // message naming that month and day; any other nonexistent moment gets the general one.
    if (m.month >= 1 && m.month <= 12 && m.hour >= 0 && m.hour <= 23 && !birthMomentExists(m))
        return utf8ToGbk(std::to_string(m.year) + "年" + std::to_string(m.month) + "月没有" +
                         std::to_string(m.day) + "日，请重新选择出生日期。");
    if (!birthMomentExists(m)) return "出生日期或时辰不对，请重新选择出生日期。"_gbk;
    if (!chartCoversDate(m.year, m.month, m.day))
        return "八字只能排1901年2月19日到2048年12月31日之间的日期，请重新选择出生日期。"_gbk;
    return {};
}

std::vector<std::string> adviceRadicals(std::string_view advice, bool favourable) {
    std::vector<std::string> out;
    const std::string& label = favourable ? "宜："_gbk : "忌："_gbk;
    size_t at = findWholeCharacter(advice, label);
    if (at == std::string_view::npos) return out;
    std::string_view rest = advice.substr(at + label.size());
    size_t end = findWholeCharacter(rest, "等部首"_gbk);
    // With no "等部首" marker, end is npos and the whole rest is kept.
    rest = rest.substr(0, end);
    std::string current;
    for (const std::string& c : splitCharacters(rest)) {
        if (c == "、"_gbk) {
            // Empty pieces, from doubled or leading separators, are dropped.
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

bool carriesAnyElement(const std::vector<std::string>& givenElements, std::string_view elements) {
    for (const std::string& e : givenElements)
        if (!e.empty() && containsWholeCharacter(elements, e)) return true;
    return false;
}

std::optional<ChartNeeds> chartNeeds(const BirthMoment& moment) {
    if (!chartRefusal(moment).empty()) return std::nullopt;
    ChartState state;
    queryBirthChart(state, moment);
    ChartNeeds needs;
    needs.pillarsLine = state.pillarsLine;
    needs.missing = state.missingElements;
    std::string advice;
    appendZodiacAdvice(state.pillars[0], advice);
    // "生肖属相：马。": the animal is the character after the colon.
    const std::string& label = "生肖属相："_gbk;
    if (size_t at = findWholeCharacter(advice, label); at != std::string::npos)
        needs.animal = advice.substr(at + label.size(), 2);
    needs.favourable = adviceRadicals(advice, true);
    needs.unfavourable = adviceRadicals(advice, false);
    // When chartBalance gives nothing, balance keeps its default value.
    if (std::optional<ChartBalance> balance = chartBalance(state.pillars)) needs.balance = *balance;
    return needs;
}

}  // namespace lumivo
