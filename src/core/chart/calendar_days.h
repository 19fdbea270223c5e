#pragma once
// Gregorian dates as day numbers, and moments as whole seconds of China Standard Time (UTC+8).
#include <cstdint>

namespace lumivo {

struct GregorianDate {
    int year = 0, month = 0, day = 0;
};

// Julian day number of a Gregorian date (the day that begins at its midnight).
int64_t julianDayNumber(int year, int month, int day);
GregorianDate dateOfDayNumber(int64_t julianDayNumber);

// 28, 29, 30 or 31; 0 for a month outside 1..12.
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);

// A moment of China Standard Time counted in whole seconds: the Julian day number of its date times
// 86400 plus the seconds since that date's midnight.
using CstSecond = int64_t;

inline CstSecond cstSecondOf(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return julianDayNumber(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}
inline int64_t dayNumberOf(CstSecond s) {
    return s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
}

// Universal Time as a Julian day (fractional, from noon) to China Standard Time, rounded to the second.
CstSecond cstSecondFromJulianDayUt(double julianDayUt);

struct CstDateTime {
    int year, month, day, hour, minute, second;
};
CstDateTime cstDateTime(CstSecond s);

// The day the Chinese calendar gives a moment of China Standard Time. From 1912 to the end of 1928
// the Republic's calendar was reckoned for the Beijing meridian (UTC+7:45:40), 14 min 20 s behind
// UTC+8, so a new moon or a solar term in the first minutes after midnight belongs to the day before;
// from 1929 on the calendar follows UTC+8. The Qing calendar before 1912 came from an older theory of
// its own; the almanacs of today give its months as UTC+8 does (1906-04 begins on 24 April).
int64_t calendarDayOf(CstSecond s);

}  // namespace lumivo
