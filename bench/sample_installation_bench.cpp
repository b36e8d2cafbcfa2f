// The sample-installation generator: the huge register (65,535 entries) must
// come out in well under a few seconds, the portraits fast enough for a
// demo of a few hundred photos.

#include "sample/SampleInstallation.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace sippora::sample;

void BM_HugePopulation(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakePopulation(SampleOptions::Huge()));
    }
}
BENCHMARK(BM_HugePopulation)->Unit(benchmark::kMillisecond);

void BM_HugeRegisterAndAlbumBytes(benchmark::State& state) {
    const Population population = MakePopulation(SampleOptions::Huge());
    for (auto _ : state) {
        benchmark::DoNotOptimize(RegisterBytes(population));
        benchmark::DoNotOptimize(AlbumBytes(population));
    }
}
BENCHMARK(BM_HugeRegisterAndAlbumBytes)->Unit(benchmark::kMillisecond);

void BM_Portrait(benchmark::State& state) {
    const Population population = MakePopulation(SampleOptions::Demo());
    int photo = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawPortrait(population.Norns.front(), photo++ % 8));
    }
}
BENCHMARK(BM_Portrait)->Unit(benchmark::kMicrosecond);

// The whole huge installation on disk, photo albums and exports included.
void BM_WriteHugeInstallation(benchmark::State& state) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "sippora-sample-bench";
    for (auto _ : state) {
        WriteInstallation(out, SampleOptions::Huge());
    }
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_WriteHugeInstallation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
