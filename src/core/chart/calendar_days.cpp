/*
 * Converts Gregorian dates to and from Julian day numbers and counts China Standard Time moments
 * as whole seconds on those numbers. The UT conversion, the split into date and clock, and the
 * calendar-day rule all share this one integer scale.
 */
#include "chart/calendar_days.h"

#include <cmath>

namespace lumivo {

int64_t julianDayNumber(int year, int month, int day) {
    // Counted from March so that the leap day closes the counting year.
    int64_t a = (14 - month) / 12;
    int64_t y = year + 4800 - a;
    int64_t m = month + 12 * a - 3;
    // Worked: 2000-01-01 gives a = 1, y = 6799, m = 10, and 1 + 306 + 2481635 + 1699 - 67 + 16 -
    // 32045 = 2451545.
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

GregorianDate dateOfDayNumber(int64_t jdn) {
    int64_t a = jdn + 32044;
    int64_t b = (4 * a + 3) / 146097;
    int64_t c = a - 146097 * b / 4;
    int64_t d = (4 * c + 3) / 1461;
    int64_t e = c - 1461 * d / 4;
    int64_t m = (5 * e + 2) / 153;
    GregorianDate g;
    g.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    g.month = static_cast<int>(m + 3 - 12 * (m / 10));
    g.year = static_cast<int>(100 * b + d - 4800 + m / 10);
    return g;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return day >= 1 && day <= daysInMonth(year, month);
}

CstSecond cstSecondFromJulianDayUt(double julianDayUt) {
    // A Julian day begins at noon; the civil day of the same number began twelve hours before.
    return std::llround((julianDayUt + 0.5) * 86400.0 + 8 * 3600.0);
}

CstDateTime cstDateTime(CstSecond s) {
    int64_t day = dayNumberOf(s);
    int rest = static_cast<int>(s - day * 86400);
    GregorianDate g = dateOfDayNumber(day);
    return {g.year, g.month, g.day, rest / 3600, rest / 60 % 60, rest % 60};
}

int64_t calendarDayOf(CstSecond s) {
    static const CstSecond kBeijingMeridianFrom = cstSecondOf(1912, 1, 1, 0);
    static const CstSecond kUtc8From = cstSecondOf(1929, 1, 1, 0);
    constexpr CstSecond kBeijingMeridianBehind = 14 * 60 + 20;
    bool beijing = s >= kBeijingMeridianFrom && s < kUtc8From;
    // Inside the window, a moment 10 minutes after midnight becomes 23:55:40 of the day before, so
    // its floor lands one day earlier.
    return dayNumberOf(beijing ? s - kBeijingMeridianBehind : s);
}

}  // namespace lumivo
