/*
 * Evaluates the periodic series declared in the header. A coordinate is a polynomial in time, and
 * the coefficient of each power n is a sum of cosine (VSOP) or sine (lunar) terms. Both sums keep
 * a running power of time, and Precision sets how many terms of each series are read.
 */
#include "chart/astronomy_series.h"

#include <cmath>

namespace lumivo::astro {

double sumVsop(const VsopCoordinate& coordinate, double tau, Precision precision) {
    double total = 0;
    double power = 1;
    for (int n = 0; n < coordinate.count; ++n) {
        const VsopSeries& series = coordinate.powers[n];
        int count = precision == Precision::Full ? series.count : series.roughCount;
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const VsopTerm& term = series.terms[i];
            sum += term.a * std::cos(term.b + term.c * tau);
        }
        total += sum * power;
        // The power grows after it is used, so series n is weighted by tau^n; at tau = 0 only
        // series 0 contributes.
        power *= tau;
    }
    return total;
}

double sumLunar(const LunarCoordinate& coordinate, double t, Precision precision, double* rate) {
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double total = 0;
    double power = 1;
    // Reset first, so a reused variable does not carry over an earlier rate.
    if (rate != nullptr) *rate = 0;
    for (int n = 0; n < coordinate.count; ++n) {
        const LunarSeries& series = coordinate.powers[n];
        int count = precision == Precision::Full ? series.count : series.roughCount;
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            const LunarTerm& term = series.terms[i];
            double argument = term.phase + term.f1 * t + term.f2 * t2 + term.f3 * t3 + term.f4 * t4;
            sum += term.amplitude * std::sin(argument);
            // The rate needs only the leading terms of the series without a power of T.
            if (rate != nullptr && n == 0 && i < series.roughCount)
                *rate += term.amplitude * std::cos(argument) * term.f1;
        }
        total += sum * power;
        power *= t;
    }
    return total;
}

}  // namespace lumivo::astro
