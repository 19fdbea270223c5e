#pragma once
// The birth chart (生辰八字) of a birth moment: four pillars, their elements and sound elements (纳音),
// the missing elements and the zodiac advice, laid out as the chart page shows them. GBK texts, CR LF.
#include <array>
#include <string>
#include <string_view>

#include "chart/chart_calendar.h"

namespace lumivo {

// The element pair of a pillar, stem element + "," + branch element + "," (甲子 gives 木,水,); "" when the
// name is none of the sixty.
std::string elementPair(std::string_view pillar);

// The sound element of a pillar (甲子 海中金); "" when the name is none of the sixty.
std::string soundElement(std::string_view pillar);

// What the chart page holds from one query to the next. Only the query writes it.
struct ChartState {
    std::array<std::string, 4> pillars;        // year, month, day, hour
    std::array<std::string, 4> elementPairs;   // kept from the last query for a pillar that matches nothing
    std::array<std::string, 4> soundElements;  // likewise
    std::string pillarsLine;                   // 壬辰年  壬子月  丁卯日  庚子时
    std::string elementList;                   // the element label: the four pairs joined
    std::string missingElements;               // the missing-element label: 火土, or ""
    std::string chartText;                     // the chart box: five lines and the zodiac advice
};

// One chart query for a moment: rewrites the state as the chart page does. The moment text of the first
// line is made from the moment's numbers (2013年1月1日0时). For a moment the chart does not serve the
// pillars come out empty or unchanged, and so do the elements that depend on them.
void queryBirthChart(ChartState& state, const BirthMoment& moment);

// The chart text of a moment on a fresh page: what the chart box shows after one query.
std::string queryBirthChart(const BirthMoment& moment);

}  // namespace lumivo
