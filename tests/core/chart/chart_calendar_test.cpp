// The calendar side of the birth chart: solar terms, new moons, lunar dates and the four pillars.
// The long comparisons with other calendars and ephemerides are in check_calendar.py beside this file.
#include <gtest/gtest.h>

#include "chart/chart_calendar.h"
#include "chart/lunar_calendar.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

std::string utf8(const std::string& gbk) {
    return gbkToUtf8(gbk);
}

TEST(ChartCalendar, SexagenaryNamesRunThroughTheCycle) {
    struct Case {
        int index;
        const char* name;
    } cases[] = {{1, "甲子"}, {2, "乙丑"}, {11, "甲戌"}, {38, "辛丑"}, {60, "癸亥"}, {0, ""}, {61, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(ChartCalendar::sexagenaryName(c.index)), c.name) << c.index;
        if (*c.name) {
            EXPECT_EQ(ChartCalendar::sexagenaryIndex(utf8ToGbk(c.name)), c.index);
        }
    }
    EXPECT_EQ(ChartCalendar::sexagenaryIndex("甲丑"_gbk), 0);  // a stem and a branch of unequal parity
    EXPECT_EQ(ChartCalendar::sexagenaryIndex(""), 0);
}

// Moments of a few terms as almanacs give them (China Standard Time), against the computed ones.
TEST(ChartCalendar, SolarTermMomentsMatchAlmanacsWithinSeconds) {
    struct Case {
        int year, term;
        CstSecond almanac;
        double tolerance;  // seconds
    } cases[] = {
        {2013, 3, cstSecondOf(2013, 2, 4, 0, 13, 20), 10},     // 立春
        {2013, 1, cstSecondOf(2013, 1, 5, 12, 33, 33), 10},    // 小寒
        {1984, 3, cstSecondOf(1984, 2, 4, 23, 18, 46), 10},    // 立春
        {2012, 24, cstSecondOf(2012, 12, 21, 19, 11, 0), 60},  // 冬至, given to the minute
    };
    for (const Case& c : cases) {
        CstSecond computed = solarTermsOfYear(c.year)[c.term - 1].cst;
        EXPECT_NEAR(static_cast<double>(computed - c.almanac), 0.0, c.tolerance)
            << c.year << " term " << c.term;
    }
}

TEST(ChartCalendar, NewMoonOfFebruary1977FallsWhereTheFullTheoryPutsIt) {
    // 1977-02-18 03:37:40 TT, the value that a full lunar theory gives for this new moon.
    const double expected = 2443192.5 + (3 * 3600 + 37 * 60 + 40) / 86400.0;
    AstronomicalMoment m = newMoonMoment(lunationNear(expected));
    EXPECT_NEAR((m.julianDayTt - expected) * 86400.0, 0.0, 3.0);
}

TEST(ChartCalendar, LunarDatesIncludingLeapMonthsAndNewYears) {
    struct Case {
        int y, m, d;
        int month;
        bool leap;
        int day;
    } cases[] = {
        {1901, 2, 19, 1, false, 1},
        {1984, 2, 2, 1, false, 1},
        {2013, 2, 10, 1, false, 1},
        {2013, 2, 9, 12, false, 29},
        {2013, 1, 1, 11, false, 20},
        {2012, 5, 21, 4, true, 1},
        {2012, 6, 19, 5, false, 1},
        {2048, 2, 14, 1, false, 1},
        {2048, 12, 31, 11, false, 27},
        // The leap month that follows the eleventh: the solstice year 2033-34 has thirteen months and
        // the month after the one holding the winter solstice has no principal term.
        {2033, 12, 22, 11, true, 1},
        {2034, 1, 20, 12, false, 1},
        {2033, 8, 25, 8, false, 1},
        // From 1912 to 1928 the calendar was reckoned on the Beijing meridian: these new moons fall in
        // the first minutes after midnight UTC+8, still on the day before in Beijing's local time.
        {1914, 11, 16, 9, false, 29},
        {1914, 11, 17, 10, false, 1},
        {1916, 2, 2, 12, false, 29},
        {1916, 2, 3, 1, false, 1},  // that year's Spring Festival
        {1920, 11, 10, 10, false, 1},
        // Before 1912 and from 1929 on UTC+8: the new moons of April 1906 and July 1933 at a few
        // minutes past midnight begin the day.
        {1906, 4, 23, 3, false, 30},
        {1906, 4, 24, 4, false, 1},
        {1933, 7, 22, 5, true, 30},
        {1933, 7, 23, 6, false, 1},
    };
    for (const Case& c : cases) {
        LunarDate l = lunarDateOf(c.y, c.m, c.d);
        EXPECT_EQ(l.month, c.month) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(l.leap, c.leap) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(l.day, c.day) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(ChartCalendar, LunarMonthAndDayNames) {
    EXPECT_EQ(utf8(ChartCalendar::lunarMonthName(1, false)), "正月");
    EXPECT_EQ(utf8(ChartCalendar::lunarMonthName(10, false)), "十月");
    EXPECT_EQ(utf8(ChartCalendar::lunarMonthName(11, false)), "冬月");
    EXPECT_EQ(utf8(ChartCalendar::lunarMonthName(12, false)), "腊月");
    EXPECT_EQ(utf8(ChartCalendar::lunarMonthName(4, true)), "闰四月");
    EXPECT_EQ(utf8(ChartCalendar::lunarMonthName(0, false)), "");
    const char* days[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                          "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                          "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    for (int d = 1; d <= 30; ++d) EXPECT_EQ(utf8(ChartCalendar::lunarDayName(d)), days[d - 1]) << d;
    EXPECT_EQ(utf8(ChartCalendar::lunarDayName(31)), "");
}

TEST(ChartCalendar, FourPillars) {
    struct Case {
        BirthMoment moment;
        const char* pillars;  // year month day hour
    } cases[] = {
        {{2013, 1, 1, 0}, "壬辰 壬子 丁卯 庚子"},   // before 小寒: still the previous year, 子 month
        {{2013, 2, 4, 0}, "壬辰 癸丑 辛丑 戊子"},   // 立春 at 00:13:20, not reached at 00:00:00
        {{2013, 2, 4, 1}, "癸巳 甲寅 辛丑 己丑"},   // reached at 01:00:00: new year, 寅 month
        {{1984, 2, 4, 23}, "癸亥 乙丑 己巳 甲子"},  // 23:00 is the next day; 立春 at 23:18:46 not yet
        {{2012, 5, 21, 12}, "壬辰 乙巳 壬午 丙午"},
        {{2013, 2, 26, 22}, "癸巳 甲寅 癸亥 癸亥"},   // a 癸亥 day ...
        {{2013, 2, 26, 23}, "癸巳 甲寅 甲子 甲子"},   // ... turns into 甲子 at 23:00
        {{1901, 2, 19, 0}, "辛丑 庚寅 戊辰 壬子"},    // the first day served
        {{2048, 12, 31, 23}, "戊辰 甲子 丙子 戊子"},  // the last hour served
    };
    for (const Case& c : cases) {
        std::string y, m, d, h;
        ASSERT_TRUE(ChartCalendar::fourPillars(c.moment, y, m, d, h));
        EXPECT_EQ(utf8(y + " "_gbk + m + " "_gbk + d + " "_gbk + h), c.pillars)
            << c.moment.year << "-" << c.moment.month << "-" << c.moment.day << " " << c.moment.hour;
    }
}

TEST(ChartCalendar, FourPillarsOutsideTheServedDays) {
    std::string y = "a", m = "b", d = "c", h = "e";
    EXPECT_FALSE(ChartCalendar::fourPillars({1900, 6, 1, 0}, y, m, d, h));
    EXPECT_EQ(y + m + d + h, "abce");  // left as they were
    EXPECT_TRUE(ChartCalendar::fourPillars({1901, 2, 18, 12}, y, m, d, h));
    EXPECT_EQ(y + m + d + h, "");
    y = "a";
    EXPECT_TRUE(ChartCalendar::fourPillars({2049, 1, 1, 0}, y, m, d, h));
    EXPECT_EQ(y, "");
}

TEST(ChartCalendar, LunarDateTextFollowsTheYearPillarNotTheLunarYear) {
    // 3 February 1984 lies after the lunar new year (2 February) and before 立春 (4 February).
    EXPECT_EQ(utf8(ChartCalendar::lunarDateText({1984, 2, 3, 10}, "%Y年%M%D日 %S %y-%m-%d %Q"_gbk)),
              "癸亥年正月初二日 猪 1984-2-3 %Q");
    // The hour does not move the lunar date, even at 23:00 when the day pillar has turned.
    EXPECT_EQ(utf8(ChartCalendar::lunarDateText({1984, 2, 4, 23}, "%Y年    %M  %D日  "_gbk)),
              "癸亥年    正月  初三日  ");
    EXPECT_EQ(utf8(ChartCalendar::lunarDateText({2012, 5, 21, 12}, "%Y年    %M  %D日  "_gbk)),
              "壬辰年    闰四月  初一日  ");
    EXPECT_EQ(utf8(ChartCalendar::lunarDateText({1901, 1, 5, 0}, "[%Y|%M|%D|%S]"_gbk)), "[|||]");
}

TEST(ChartCalendar, MomentsThatDoNotExist) {
    EXPECT_TRUE(birthMomentExists({2012, 2, 29, 0}));
    EXPECT_FALSE(birthMomentExists({2013, 2, 29, 0}));
    EXPECT_FALSE(birthMomentExists({2013, 2, 30, 5}));
    EXPECT_FALSE(birthMomentExists({2013, 4, 31, 5}));
    EXPECT_FALSE(birthMomentExists({2013, 13, 1, 5}));
    EXPECT_FALSE(birthMomentExists({2013, 1, 1, 24}));
    EXPECT_FALSE(birthMomentExists({2013, 1, 1, -1}));
    EXPECT_TRUE(birthMomentExists({2000, 2, 29, 23}));
    EXPECT_FALSE(birthMomentExists({1900, 2, 29, 0}));
}

}  // namespace
}  // namespace lumivo
