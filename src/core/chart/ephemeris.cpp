#include "chart/ephemeris.h"

#include <cmath>
#include <iterator>

namespace lumivo::astro {
namespace {

constexpr double kDegree = kPi / 180.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kLightKmPerDay = 299792.458 * 86400.0;

// VSOP87 is tied to the dynamical equinox of J2000 of the DE200 ephemeris; the IAU 2006 precession that
// carries the longitude to the date is tied to the ICRS. Measured against the IAU's reference routines
// (SOFA) over 1900-2050, the two origins lie 0.08" apart along the ecliptic; without this the solar terms
// come about two seconds late.
constexpr double kVsopFrameOffset = -0.08 * kArcSecond;

// Annual aberration of the Sun: the constant of aberration times the mean distance, over the distance.
constexpr double kSunAberration = 20.4898 * kArcSecond;

// Nutation in longitude, IAU 1980: multiples of D, M, M', F, Omega; sine coefficient and its rate per
// century, in units of 0.0001".
struct NutationTerm {
    signed char d, m, mp, f, om;
    double psi, psiRate;
};
// clang-format off
constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},       {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},        {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},          {-2, 0, 1, 0, 1, -13, 0},       {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},          {2, 0, -1, 2, 1, -10, 0},       {2, 0, 1, 2, 2, -8, 0},
    {0, 1, 0, 2, 2, 7, 0},            {-2, 1, 1, 0, 0, -7, 0},        {0, -1, 0, 2, 2, -7, 0},
    {2, 0, 0, 2, 1, -7, 0},           {2, 0, 1, 0, 0, 6, 0},          {-2, 0, 2, 2, 2, 6, 0},
    {-2, 0, 1, 2, 1, 6, 0},           {2, 0, -2, 0, 1, -6, 0},        {2, 0, 0, 0, 1, -6, 0},
    {0, -1, 1, 0, 0, 5, 0},           {-2, -1, 0, 2, 1, -5, 0},       {-2, 0, 0, 0, 1, -5, 0},
    {0, 0, 2, 2, 1, -5, 0},           {-2, 0, 2, 0, 1, 4, 0},         {-2, 1, 0, 2, 1, 4, 0},
    {0, 0, 1, -2, 0, 4, 0},           {-1, 0, 1, 0, 0, -4, 0},        {-2, 1, 0, 0, 0, -4, 0},
    {1, 0, 0, 0, 0, -4, 0},           {0, 0, 1, 2, 0, 3, 0},          {0, 0, -2, 2, 2, -3, 0},
    {-1, -1, 1, 0, 0, -3, 0},         {0, 1, 1, 0, 0, -3, 0},         {0, -1, 1, 2, 2, -3, 0},
    {2, -1, -1, 2, 2, -3, 0},         {0, 0, 3, 2, 2, -3, 0},         {2, -1, 0, 2, 2, -3, 0},
};
// clang-format on

double polynomial(const double* c, int n, double x) {
    double v = 0;
    for (int i = n - 1; i >= 0; --i) v = v * x + c[i];
    return v;
}

// Observed TT - UT1 at the start of each year 2005-2025, seconds.
constexpr double kDeltaTFrom2005[] = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32,
                                      66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97,
                                      69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14};
constexpr int kDeltaTLastYear = 2005 + static_cast<int>(std::size(kDeltaTFrom2005)) - 1;

}  // namespace

double wrapAngle(double radians) {
    double r = std::fmod(radians, kTwoPi);
    if (r > kPi) r -= kTwoPi;
    if (r <= -kPi) r += kTwoPi;
    return r;
}

double nutationInLongitude(double t) {
    const double t2 = t * t, t3 = t2 * t;
    const double d = (297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0) * kDegree;
    const double m = (357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0) * kDegree;
    const double mp = (134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0) * kDegree;
    const double f = (93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0) * kDegree;
    const double om = (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0) * kDegree;
    double psi = 0;
    for (const NutationTerm& n : kNutation)
        psi += (n.psi + n.psiRate * t) * std::sin(n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om);
    return psi * 1e-4 * kArcSecond;
}

void precessEcliptic(double t, double& longitude, double& latitude) {
    static constexpr double kP[] = {0, 5028.796195, 1.1054348, 0.00007964, -0.000023857, -0.0000000383};
    static constexpr double kPiA[] = {0, 46.998973, -0.0334926, -0.00012559, 0.000000113, -0.0000000022};
    static constexpr double kBigPi[] = {629546.7936, -867.95758,  0.157992,
                                        -0.0005371,  -0.00004797, 0.000000072};
    const double p = polynomial(kP, 6, t) * kArcSecond;         // general precession in longitude
    const double tilt = polynomial(kPiA, 6, t) * kArcSecond;    // angle between the two ecliptics
    const double node = polynomial(kBigPi, 6, t) * kArcSecond;  // longitude of its axis on the J2000 ecliptic
    const double cb = std::cos(latitude), sb = std::sin(latitude);
    const double ct = std::cos(tilt), st = std::sin(tilt);
    const double a = ct * cb * std::sin(node - longitude) - st * sb;
    const double b = cb * std::cos(node - longitude);
    const double c = ct * sb + st * cb * std::sin(node - longitude);
    longitude = p + node - std::atan2(a, b);
    latitude = std::asin(c);
}

double apparentSunLongitude(double jdTT, Precision precision) {
    const double tau = (jdTT - kJ2000) / 365250.0;
    const double t = tau * 10.0;
    double longitude = sumVsop(kEarthL, tau, precision) + kPi;  // the Sun seen from the Earth
    double latitude = -sumVsop(kEarthB, tau, precision);
    const double distance = sumVsop(kEarthR, tau, Precision::Full);
    precessEcliptic(t, longitude, latitude);
    longitude += kVsopFrameOffset + nutationInLongitude(t) - kSunAberration / distance;
    double r = std::fmod(longitude, kTwoPi);
    return r < 0 ? r + kTwoPi : r;
}

double apparentMoonLongitude(double jdTT, Precision precision) {
    const double t = (jdTT - kJ2000) / kDaysPerCentury;
    double rate = 0;  // of the periodic part of V, arc seconds per century
    const double v = polynomial(kMoonW1, 5, t) + sumLunar(kMoonV, t, precision, &rate) * kArcSecond;
    const double u = sumLunar(kMoonU, t, precision) * kArcSecond;
    const double r = sumLunar(kMoonR, t, precision);

    // From the inertial ecliptic of date to the ecliptic of J2000 (Laskar's P and Q, as ELP/MPP02 uses).
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const double p =
        1.0180391e-5 * t + 4.7020439e-7 * t2 - 5.417367e-10 * t3 - 2.507948e-12 * t4 + 4.63486e-15 * t5;
    const double q =
        -1.13469002e-4 * t + 1.2372674e-7 * t2 + 1.265417e-9 * t3 - 1.371808e-12 * t4 - 3.20334e-15 * t5;
    const double s = 2 * std::sqrt(1 - p * p - q * q);
    const double x = std::cos(v) * std::cos(u), y = std::sin(v) * std::cos(u), z = std::sin(u);
    const double x0 = (1 - 2 * p * p) * x + 2 * p * q * y + p * s * z;
    const double y0 = 2 * p * q * x + (1 - 2 * q * q) * y - q * s * z;
    const double z0 = -p * s * x + q * s * y + (1 - 2 * p * p - 2 * q * q) * z;
    double longitude = std::atan2(y0, x0);
    double latitude = std::atan2(z0, std::hypot(x0, y0));

    precessEcliptic(t, longitude, latitude);
    // The light left the Moon r/c earlier; meanwhile it moved on by that time times its speed.
    const double speedPerDay = (kMoonW1[1] + rate * kArcSecond) / kDaysPerCentury;
    longitude += nutationInLongitude(t) - speedPerDay * r / kLightKmPerDay;
    double l = std::fmod(longitude, kTwoPi);
    return l < 0 ? l + kTwoPi : l;
}

double deltaT(double y) {
    // 1890-2005: polynomial fits to the observed values (Espenak and Meeus); 2005-2025: the yearly
    // values; later: the last value plus a slow rise at the rate that tidal braking of the Earth's spin
    // gives. The real future value will wander by some seconds from any such guess.
    if (y < 1900) {
        double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * t * t * t * t +
               t * t * t * t * t / 233174;
    }
    if (y < 1920) {
        double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941) {
        double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < kDeltaTLastYear) {
        int i = static_cast<int>(y) - 2005;
        double f = y - static_cast<int>(y);
        return kDeltaTFrom2005[i] + f * (kDeltaTFrom2005[i + 1] - kDeltaTFrom2005[i]);
    }
    double t = y - kDeltaTLastYear;
    return kDeltaTFrom2005[std::size(kDeltaTFrom2005) - 1] + 0.0031 * t * t;
}

}  // namespace lumivo::astro
