#pragma once
// The two kinds of event the Chinese calendar is built from: the 24 solar terms (the Sun's apparent
// longitude reaching a multiple of 15 degrees) and the new moons (the Moon's apparent longitude equal to
// the Sun's), computed from the ephemeris and given in China Standard Time.
#include "chart/calendar_days.h"

namespace lumivo {

struct AstronomicalMoment {
    double julianDayTt = 0;  // the event in Terrestrial Time, as computed
    double deltaT = 0;       // seconds of TT - UT used to reach the clock time
    CstSecond cst = 0;       // China Standard Time, rounded to the second
};

// Term `term` of a Gregorian year, numbered in calendar order: 1 小寒 (285 degrees), 2 大寒, 3 立春 ...
// 24 冬至 (270 degrees). Even numbers are the principal terms.
AstronomicalMoment solarTermMoment(int year, int term);

// Solar longitude of a term, degrees.
int solarTermLongitude(int term);

// New moon number `lunation`, counted from the new moon of 6 January 2000 (number 0).
AstronomicalMoment newMoonMoment(int lunation);

// The number of the new moon nearest to a Julian day (by the mean lunation; exact within a day or two).
int lunationNear(double julianDay);

}  // namespace lumivo
