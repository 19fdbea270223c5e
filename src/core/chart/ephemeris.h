#pragma once
// Where the Sun and the Moon stand as seen from the centre of the Earth: their apparent ecliptic
// longitudes on the ecliptic and equinox of date, and the clock corrections the calendar needs.
#include "chart/astronomy_series.h"

namespace lumivo::astro {

inline constexpr double kJ2000 = 2451545.0;  // Julian day of 2000-01-01 12:00 TT
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kArcSecond = kPi / (180.0 * 3600.0);

// Apparent geocentric longitude of the Sun, radians in [0, 2pi), at the Julian day `jdTT` of Terrestrial
// Time: VSOP87 for the Earth, the IAU 2006 precession of the ecliptic, nutation and annual aberration.
double apparentSunLongitude(double jdTT, Precision precision = Precision::Full);

// Apparent geocentric longitude of the Moon, radians in [0, 2pi): ELP/MPP02 with Laskar's precession of
// the inertial ecliptic, then as for the Sun, with the light time from the Moon.
double apparentMoonLongitude(double jdTT, Precision precision = Precision::Full);

// Nutation in longitude, radians, IAU 1980 theory (its terms of 0.0003" and more), T in Julian
// centuries from J2000.0.
double nutationInLongitude(double t);

// Longitude and latitude on the mean ecliptic and equinox of J2000 carried to the mean ecliptic and
// equinox of date (IAU 2006 precession), T in Julian centuries from J2000.0.
void precessEcliptic(double t, double& longitude, double& latitude);

// Terrestrial Time minus Universal Time, seconds, at a decimal Gregorian year from 1890 to 2060.
double deltaT(double decimalYear);

// The angle reduced to (-pi, pi].
double wrapAngle(double radians);

}  // namespace lumivo::astro
