#pragma once
// The periodic series behind the chart's sun and moon: VSOP87 for the Earth, ELP/MPP02 for the Moon.
// The coefficient tables live in vsop87_earth_terms.cpp and elp_moon_terms.cpp; this header gives their
// shape and the sums over them.

namespace lumivo::astro {

// VSOP87: a term is A cos(B + C tau), tau in Julian millennia from J2000.0.
struct VsopTerm {
    double a, b, c;
};
// The terms of one power of tau, largest first; the first `roughCount` give a quick estimate.
struct VsopSeries {
    const VsopTerm* terms;
    int count;
    int roughCount;
};
// One coordinate: sum over the powers n of tau^n times the series of that power.
struct VsopCoordinate {
    const VsopSeries* powers;
    int count;
};

// ELP/MPP02: a term is A sin(phase + f1 T + f2 T^2 + f3 T^3 + f4 T^4), T in Julian centuries from J2000.0.
struct LunarTerm {
    double amplitude, phase, f1, f2, f3, f4;
};
struct LunarSeries {
    const LunarTerm* terms;
    int count;
    int roughCount;
};
struct LunarCoordinate {
    const LunarSeries* powers;
    int count;
};

extern const VsopCoordinate kEarthL;  // heliocentric longitude, radians, J2000 ecliptic
extern const VsopCoordinate kEarthB;  // heliocentric latitude, radians
extern const VsopCoordinate kEarthR;  // distance from the Sun, astronomical units

extern const double kMoonW1[5];       // mean longitude of the Moon, radians, polynomial in T
extern const LunarCoordinate kMoonV;  // longitude minus W1, arc seconds
extern const LunarCoordinate kMoonU;  // latitude, arc seconds
extern const LunarCoordinate kMoonR;  // distance, kilometres

// Full sums, or rough ones over the first terms of each series only.
enum class Precision { Full, Rough };

double sumVsop(const VsopCoordinate& coordinate, double tau, Precision precision);

// The sum, and when `rate` is given also its derivative in units per century (from the rough terms, which
// is plenty for a rate).
double sumLunar(const LunarCoordinate& coordinate, double t, Precision precision, double* rate = nullptr);

}  // namespace lumivo::astro
