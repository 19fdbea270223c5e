/*
 * Turns a birth moment into the chart page. ChartCalendar supplies the four pillar names, and
 * fixed character tables map each pillar to its element pair and sound element. The results go
 * into ChartState, and the chart text is then assembled from them. The one-argument overload runs
 * the same query on a fresh state and returns only the text.
 */
#include "chart/birth_chart.h"

#include "chart/chart_advice.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Elements of the stems (甲 first) and of the branches (子 first).
const std::string& stemElements() {
    return "木木火火土土金金水水"_gbk;
}
const std::string& branchElements() {
    return "水土木木土火火土金金土水"_gbk;
}

// One sound element for each pair of consecutive pillars: 甲子 and 乙丑 share the first, and so on.
const std::string& soundElementNames() {
    return "海中金炉中火大林木路旁土剑锋金山头火涧下水城头土白蜡金杨柳木"
           "泉中水屋上土霹雳火松柏木长流水砂石金山下火平地木壁上土金箔金"
           "灯头火天河水大驿土钗钏金桑柘木大溪水沙中土天上火石榴木大海水"_gbk;
}

}  // namespace

std::string elementPair(std::string_view pillar) {
    int index = ChartCalendar::sexagenaryIndex(pillar);
    if (index == 0) return {};
    // Each table entry is one two-byte character; 甲子 (index 1) gives stem 0 and branch 0, which
    // are bytes 0 and 1 of each table.
    size_t stem = static_cast<size_t>((index - 1) % 10), branch = static_cast<size_t>((index - 1) % 12);
    return stemElements().substr(stem * 2, 2) + "," + branchElements().substr(branch * 2, 2) + ",";
}

std::string soundElement(std::string_view pillar) {
    int index = ChartCalendar::sexagenaryIndex(pillar);
    if (index == 0) return {};
    // Each name is three two-byte characters, six bytes in all, and two consecutive indexes share
    // a name: 甲子 (1) and 乙丑 (2) both give (index - 1) / 2 = 0.
    return soundElementNames().substr(static_cast<size_t>((index - 1) / 2) * 6, 6);
}

void queryBirthChart(ChartState& state, const BirthMoment& moment) {
    const std::string momentText = std::to_string(moment.year) + "年"_gbk + std::to_string(moment.month) +
                                   "月"_gbk + std::to_string(moment.day) + "日"_gbk +
                                   std::to_string(moment.hour) + "时"_gbk;
    auto& p = state.pillars;
    ChartCalendar::fourPillars(moment, p[0], p[1], p[2], p[3]);

    state.elementList.clear();
    for (size_t i = 0; i < 4; ++i) {
        // A pillar that names none of the sixty keeps the slots the last query left, and its old
        // pair still goes into elementList.
        if (ChartCalendar::sexagenaryIndex(p[i]) > 0) {
            state.elementPairs[i] = elementPair(p[i]);
            state.soundElements[i] = soundElement(p[i]);
        }
        state.elementList += state.elementPairs[i];
    }

    state.chartText.clear();
    state.pillarsLine = p[0] + "年  "_gbk + p[1] + "月  "_gbk + p[2] + "日  "_gbk + p[3] + "时"_gbk;
    const std::string summary = missingElementsSummary(state.elementList, state.missingElements);
    const auto& s = state.soundElements;
    std::string text;
    text += "公历日期："_gbk + momentText + "\r\n\r\n";
    text += "农历日期："_gbk + ChartCalendar::lunarDateText(moment, "%Y年    %M  %D日  "_gbk) + p[3] +
            "时\r\n\r\n"_gbk;
    text += "八字四柱："_gbk + state.pillarsLine + "\r\n\r\n";
    text += "八字五行："_gbk + state.elementList + " ( " + summary + " ) \r\n\r\n";
    text += "五行纳音："_gbk + s[0] + "  " + s[1] + "  " + s[2] + "  " + s[3] + "\r\n\r\n";
    state.chartText = text;
    appendZodiacAdvice(p[0], state.chartText);
}

std::string queryBirthChart(const BirthMoment& moment) {
    ChartState state;
    queryBirthChart(state, moment);
    return state.chartText;
}

}  // namespace lumivo
