// The search for a rotor: the whole catalogue against a selection without annual figures (one
// core), and with the years of the passing candidates spread over all cores, beside one year
// alone so that the two compare.

#include "annual_reference.h"
#include "annual_selection.h"
#include "calculate_selection.h"
#include "generated_epw.h"
#include "rotor_search.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

using namespace velmarsund;

// A central European year, as the annual benchmarks have it.
WeatherYear VariedYear() {
    return ReadEpw(testing::GeneratedEpw([](std::size_t i) {
        const double day = static_cast<double>(i) / 24, hour = static_cast<double>(i % 24);
        const double t =
            9 - 11 * std::cos(2 * M_PI * (day - 15) / 365) - 4 * std::cos(2 * M_PI * (hour - 3) / 24);
        const double rh = 75 + 15 * std::cos(2 * M_PI * (hour - 3) / 24);
        return testing::EpwHour{std::round(t * 10) / 10, std::round(rh), std::nullopt};
    }));
}

// The reference selection (10 000 m³/h, summer case shown) asking for what an engineer commonly
// asks: 75 % in winter, 150 Pa and 3 m/s each side.
Selection Asking() {
    Selection s = testing::AnnualReference(true);
    s.annual->scheduleDays = 5;
    s.annual->scheduleFrom = 6;
    s.annual->scheduleTo = 20;
    RotorRequirements q;
    q.minTempEff = 75;
    q.maxPressureDrop = 150;
    q.maxFaceVelocity = 3;
    s.requirements = q;
    return s;
}

void Count(benchmark::State& state, const std::vector<FoundRotor>& found) {
    state.counters["candidates"] = static_cast<double>(found.size());
    state.counters["passing"] =
        static_cast<double>(std::count_if(found.begin(), found.end(), [](const FoundRotor& f) { return f.passes; }));
    state.counters["refused"] = static_cast<double>(
        std::count_if(found.begin(), found.end(), [](const FoundRotor& f) { return f.refused.has_value(); }));
}

// Every candidate of the catalogue calculated and checked, ranked; no year. One core.
void BM_SearchWholeCatalogue(benchmark::State& state) {
    const Selection s = Asking();
    std::vector<FoundRotor> found;
    for (auto _ : state) {
        found = FindRotors(s);
        RankFound(found, AnnualInputs{});
        benchmark::DoNotOptimize(found.data());
    }
    Count(state, found);
}
BENCHMARK(BM_SearchWholeCatalogue)->Unit(benchmark::kMillisecond);

// One candidate's year alone, the unit of the next one.
void BM_OneYear(benchmark::State& state) {
    const Selection s = Asking();
    const WeatherYear year = VariedYear();
    const AnnualAir air = AnnualAirOf(CalculateSelection(s));
    for (auto _ : state) benchmark::DoNotOptimize(CalculateAnnualEnergy(air, *s.annual, year));
}
BENCHMARK(BM_OneYear)->Unit(benchmark::kMillisecond);

// The search with the years of the passing candidates on all cores. Wall time; CPU time is the
// sum over the cores.
void BM_SearchWithYears(benchmark::State& state) {
    const Selection s = Asking();
    const WeatherYear year = VariedYear();
    std::vector<FoundRotor> found;
    for (auto _ : state) {
        found = FindRotors(s);
        AddYears(found, s, year);
        RankFound(found, *s.annual);
        benchmark::DoNotOptimize(found.data());
    }
    Count(state, found);
    state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_SearchWithYears)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
