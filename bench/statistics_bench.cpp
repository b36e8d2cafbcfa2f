// The statistics counts on the largest register (65,535 norns) beside the
// passes that link that register at start-up: the counts must not cost more
// than the passes, since they run on every chart drawing.

#include "core/data/FamilyLinking.h"
#include "core/statistics/NornStatistics.h"
#include "core/statistics/StatisticsListing.h"
#include "LargestRegisterTable.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sippora;

void BM_LinkParentsAndLevelSiblings(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = bench::LargestRegisterTable();
        state.ResumeTiming();
        LinkParents(table);
        LevelSiblings(table);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
}
BENCHMARK(BM_LinkParentsAndLevelSiblings)->Unit(benchmark::kMillisecond);

void BM_ComputeStatistics(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    const std::int32_t max = bench::HighestGeneration(table);
    state.counters["generations"] = max;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeStatistics(table, max));
    }
}
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMillisecond);

// What the Save button does before writing: counts, listing and file bytes.
void BM_StatisticsFile(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    const std::int32_t max = bench::HighestGeneration(table);
    for (auto _ : state) {
        const auto listing = BuildStatisticsListing(ComputeStatistics(table, max),
                                                    table.NornCount(), max, true, ',');
        benchmark::DoNotOptimize(StatisticsFileBytes(listing));
    }
}
BENCHMARK(BM_StatisticsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
