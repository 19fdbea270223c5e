#pragma once
// The calendar side of the birth chart: sexagenary names, the four pillars of a birth moment and its
// lunar date as text. All texts are GBK.
#include <string>
#include <string_view>

namespace lumivo {

// A Gregorian birth date and hour; minutes and seconds are always zero in the chart.
struct BirthMoment {
    int year = 0, month = 0, day = 0, hour = 0;
};

// The first and last days that the chart serves: 19 February 1901 (the first day of the lunar year 1901)
// to 31 December 2048.
bool chartCoversDate(int year, int month, int day);

// True when the date exists in the Gregorian calendar and the hour is 0..23 (30 February does not).
bool birthMomentExists(const BirthMoment& moment);

class ChartCalendar {
  public:
    // The ten stems and twelve branches, 1-based; "" outside.
    static std::string stemName(int stem);
    static std::string branchName(int branch);

    // The name of sexagenary index 1..60 (1 甲子, 2 乙丑 ... 60 癸亥); "" outside.
    static std::string sexagenaryName(int index);

    // The index 1..60 of a two-character name; 0 when it names none of the sixty.
    static int sexagenaryIndex(std::string_view name);

    // The year, month, day and hour pillars. False, with the four names left untouched, for a year of 1900
    // or earlier; four empty names for any other date outside the days the chart serves.
    static bool fourPillars(const BirthMoment& moment, std::string& year, std::string& month,
                            std::string& day, std::string& hour);

    // The format with %Y (the year pillar, which turns at 立春), %M (lunar month name), %D (lunar day name),
    // %S (zodiac animal of the year pillar), %y, %m, %d (Gregorian year, month, day) replaced. The lunar
    // date is that of the Gregorian day; the hour does not move it. Outside the days the chart serves the
    // calendar names are empty.
    static std::string lunarDateText(const BirthMoment& moment, std::string_view format);

    // 正月 ... 十月, 冬月, 腊月, with 闰 before a leap month; 初一 ... 初十, 十一 ... 十九, 二十, 廿一 ...
    // 廿九, 三十.
    static std::string lunarMonthName(int month, bool leap);
    static std::string lunarDayName(int day);
};

}  // namespace lumivo
