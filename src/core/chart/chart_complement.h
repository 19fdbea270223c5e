#pragma once
// What a baby's birth chart asks of a name: the elements the chart lacks, which a given-name character
// can supply, and the radicals the zodiac animal of the birth year favours or shuns. GBK texts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_balance.h"
#include "chart/chart_calendar.h"

namespace lumivo {

struct ChartNeeds {
    std::string pillarsLine;  // 庚午年  辛巳月  ...
    std::string missing;      // the elements the eight characters lack, in the order 金 木 水 火 土: 木
    std::string animal;       // 马
    std::vector<std::string> favourable, unfavourable;  // radicals of the zodiac advice: 艹 金 ...
    ChartBalance balance;                               // the five strengths and the computed 喜用神
};

// Why the chart refuses a moment (a day its month does not have, a day the chart does not serve), or ""
// when it takes it.
std::string chartRefusal(const BirthMoment& moment);

// The needs of a moment's chart; nullopt when the chart refuses it.
std::optional<ChartNeeds> chartNeeds(const BirthMoment& moment);

// The radicals of a zodiac advice text after its "宜：" (favourable) or "忌：" (unfavourable).
std::vector<std::string> adviceRadicals(std::string_view advice, bool favourable);

// Whether any of the given-name characters' elements (金 木 水 火 土, "" when unknown) is among the
// elements (those the chart lacks, or the 喜用神).
bool carriesAnyElement(const std::vector<std::string>& givenElements, std::string_view elements);

}  // namespace lumivo
