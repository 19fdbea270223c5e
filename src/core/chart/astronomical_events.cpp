#include "chart/astronomical_events.h"

#include <cmath>

#include "chart/ephemeris.h"

namespace lumivo {
namespace {

using astro::Precision;

constexpr double kMeanLunation = 29.530588861;           // days
constexpr double kFirstMeanNewMoon = 2451550.09766;      // the mean new moon of 6 January 2000, TT

double decimalYear(double julianDay) {
    return 2000.0 + (julianDay - 2451544.5) / 365.2425;
}

// Solves f(jd) = 0 for an angle difference f that grows through zero near `jd`: Newton steps on the
// rough series first, then on the full ones with the slope found on the rough ones.
template <class Difference>
double solveCrossing(Difference f, double jd) {
    constexpr double h = 0.01;  // days, for the slope
    double slope = 0;
    for (int i = 0; i < 30; ++i) {
        slope = astro::wrapAngle(f(jd + h, Precision::Rough) - f(jd - h, Precision::Rough)) / (2 * h);
        double step = -astro::wrapAngle(f(jd, Precision::Rough)) / slope;
        jd += step;
        if (std::abs(step) < 1e-7) break;
    }
    for (int i = 0; i < 4; ++i) {
        double step = -astro::wrapAngle(f(jd, Precision::Full)) / slope;
        jd += step;
        if (std::abs(step) < 1e-9) break;
    }
    return jd;
}

AstronomicalMoment toClock(double jdTt) {
    AstronomicalMoment m;
    m.julianDayTt = jdTt;
    m.deltaT = astro::deltaT(decimalYear(jdTt));
    m.cst = cstSecondFromJulianDayUt(jdTt - m.deltaT / 86400.0);
    return m;
}

}  // namespace

int solarTermLongitude(int term) {
    return (285 + 15 * (term - 1)) % 360;
}

AstronomicalMoment solarTermMoment(int year, int term) {
    const double target = solarTermLongitude(term) * astro::kPi / 180.0;
    // 小寒 falls on 5 or 6 January and the terms follow each other about 15.2 days apart.
    double guess = static_cast<double>(julianDayNumber(year, 1, 6)) + (term - 1) * 15.2184;
    double jd = solveCrossing(
        [target](double t, Precision p) { return astro::apparentSunLongitude(t, p) - target; }, guess);
    return toClock(jd);
}

AstronomicalMoment newMoonMoment(int lunation) {
    double guess = kFirstMeanNewMoon + kMeanLunation * lunation;
    double jd = solveCrossing(
        [](double t, Precision p) {
            return astro::apparentMoonLongitude(t, p) - astro::apparentSunLongitude(t, p);
        },
        guess);
    return toClock(jd);
}

int lunationNear(double julianDay) {
    return static_cast<int>(std::lround((julianDay - kFirstMeanNewMoon) / kMeanLunation));
}

}  // namespace lumivo
