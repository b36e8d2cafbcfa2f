// The statistics counts on the largest register (65,535 norns) beside the
// passes that link that register at start-up: the counts must not cost more
// than the passes, since they run on every chart drawing.

#include "core/data/FamilyLinking.h"
#include "core/statistics/BredNornTable.h"
#include "core/statistics/NornStatistics.h"
#include "core/statistics/StatisticsListing.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace sippora;

constexpr std::size_t LargestRegister = 65535;

const std::vector<NornRecord>& registerTable() {
    static const auto table = testing::breedRegisterTable(LargestRegister);
    return table;
}

const std::vector<NornRecord>& linkedTable() {
    static const auto table = [] {
        auto linked = registerTable();
        LinkParents(linked);
        LevelSiblings(linked);
        return linked;
    }();
    return table;
}

std::int32_t maxGeneration(const std::vector<NornRecord>& table) {
    std::int32_t max = 1;
    for (const NornRecord& r : table) {
        max = std::max(max, r.Generation);
    }
    return max;
}

void BM_LinkParentsAndLevelSiblings(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto table = registerTable();
        state.ResumeTiming();
        LinkParents(table);
        LevelSiblings(table);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_LinkParentsAndLevelSiblings)->Unit(benchmark::kMillisecond);

void BM_ComputeStatistics(benchmark::State& state) {
    const auto& table = linkedTable();
    const std::int32_t max = maxGeneration(table);
    state.counters["generations"] = max;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeStatistics(table, max));
    }
}
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMillisecond);

// What the Save button does before writing: counts, listing and file bytes.
void BM_StatisticsFile(benchmark::State& state) {
    const auto& table = linkedTable();
    const std::int32_t max = maxGeneration(table);
    for (auto _ : state) {
        const auto listing = BuildStatisticsListing(
            ComputeStatistics(table, max), static_cast<std::int32_t>(table.size()), max, true, ',');
        benchmark::DoNotOptimize(StatisticsFileBytes(listing));
    }
}
BENCHMARK(BM_StatisticsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
