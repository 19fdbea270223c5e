// How long one birth chart takes, from the moment to the finished text, once the calendar of its year is
// known; and how long the calendar of one more year takes to compute the first time it is needed.
#include <benchmark/benchmark.h>

#include <vector>

#include "chart/birth_chart.h"
#include "chart/lunar_calendar.h"

namespace {

using namespace lumivo;

// Moments spread over the years the chart page offers, every hour of the day.
std::vector<BirthMoment> moments() {
    std::vector<BirthMoment> list;
    for (int year = 1970; year <= 2030; ++year)
        for (int month = 1; month <= 12; month += 3)
            list.push_back({year, month, 1 + (year * 7 + month) % 28, year % 24});
    return list;
}

void BM_ChartText(benchmark::State& state) {
    static const std::vector<BirthMoment> list = moments();
    for (const BirthMoment& m : list) benchmark::DoNotOptimize(queryBirthChart(m));  // fill the calendar
    size_t i = 0;
    for (auto _ : state) {
        std::string text = queryBirthChart(list[i]);
        benchmark::DoNotOptimize(text);
        if (++i == list.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChartText);

// The first use of a year: its 24 terms and the new moons of its lunar months. Each year is computed only
// once, so this runs once over the years 1901-1960, which the chart above has not touched.
void BM_FirstChartOfAYear(benchmark::State& state) {
    int year = 1901;
    for (auto _ : state) benchmark::DoNotOptimize(lunarDateOf(year++, 6, 15));
}
BENCHMARK(BM_FirstChartOfAYear)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
