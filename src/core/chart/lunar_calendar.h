#pragma once
// The Chinese lunisolar calendar in China Standard Time, built from the computed solar terms and new
// moons and kept once computed. A month runs from the day of one new moon to the day before the next; the
// month that holds the day of the winter solstice (冬至) is the eleventh; when thirteen months begin
// between two such months, the first of them that holds no principal term (中气) is the leap month and
// repeats the number before it.
#include <array>
#include <vector>

#include "chart/astronomical_events.h"

namespace lumivo {

struct LunarDate {
    int month = 0;  // 1..12; 0 for none
    bool leap = false;
    int day = 0;  // 1..30
};

// The 24 terms of a Gregorian year in calendar order (index 0 is 小寒, index 23 冬至). Computed on first
// use and kept; safe to call from any thread.
const std::array<AstronomicalMoment, 24>& solarTermsOfYear(int year);

// The lunar date of a Gregorian day (any year from 1890 to 2060).
LunarDate lunarDateOf(int year, int month, int day);

// The new moons that begin months in a Gregorian year, in order.
std::vector<AstronomicalMoment> newMoonsOfYear(int year);

}  // namespace lumivo
