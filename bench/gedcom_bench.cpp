// The GEDCOM export of the largest world the register holds (65,535 norns,
// the sample generator's huge preset, read as at start-up), in the core and
// into a file; and the pedigree chart's layout up to the largest charts.

#include "core/data/RegisterReader.h"
#include "core/gedcom/GedcomExport.h"
#include "core/pedigree/PedigreeLayout.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "support/FakeGameFiles.h"

#include <benchmark/benchmark.h>
#include <map>

namespace sippora {
namespace {

const NornData& World(const sample::SampleOptions& options) {
    static std::map<std::uint64_t, NornData> worlds;
    auto [at, isNew] = worlds.try_emplace(options.Seed);
    if (isNew) {
        const auto population = sample::MakePopulation(options);
        FakeGameFiles files;
        files.Registry["Main Directory"] = "C:\\Creatures\\";
        files.Files["C:\\Creatures\\The Register"] = sample::RegisterBytes(population);
        files.Files["C:\\Creatures\\Album"] = sample::AlbumBytes(population);
        ReadRegister(files, at->second);
    }
    return at->second;
}

void BM_WriteGedcom(benchmark::State& state) {
    const NornData& world = World(sample::SampleOptions::Huge());
    const GedcomExportTexts texts{"Besitzer", "Ohne Eintrag im Register", "0.1", "15 DEC 2026"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const GedcomExport gedcom = WriteGedcom(world, texts);
        bytes = gedcom.Text.size();
        benchmark::DoNotOptimize(gedcom.Text.data());
    }
    state.counters["norns"] = static_cast<double>(world.NornTable.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteGedcom)->Unit(benchmark::kMillisecond);

// The layout of charts of growing size: a norn in the middle of the huge
// world, one more generation up and down until the chart holds the wanted
// number of boxes.
void BM_LayOutPedigree(benchmark::State& state) {
    const NornData& world = World(sample::SampleOptions::Huge());
    static const PedigreeLinks links(world.NornTable);
    const auto wanted = static_cast<std::size_t>(state.range(0));
    const auto norn = static_cast<std::int32_t>(world.NornTable.size() / 2);
    std::int32_t generations = 1;
    PedigreeChart chart = LayOutPedigree(links, norn, generations, generations);
    while (chart.Boxes.size() < wanted && generations < 200) {
        ++generations;
        chart = LayOutPedigree(links, norn, generations, generations);
    }
    for (auto _ : state) {
        chart = LayOutPedigree(links, norn, generations, generations);
        benchmark::DoNotOptimize(chart.Boxes.data());
    }
    state.counters["boxes"] = static_cast<double>(chart.Boxes.size());
    state.counters["links"] = static_cast<double>(chart.Links.size());
}
BENCHMARK(BM_LayOutPedigree)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PedigreeLinks(benchmark::State& state) {
    const NornData& world = World(sample::SampleOptions::Huge());
    for (auto _ : state) {
        const PedigreeLinks links(world.NornTable);
        benchmark::DoNotOptimize(&links);
    }
}
BENCHMARK(BM_PedigreeLinks)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sippora

BENCHMARK_MAIN();
