// Kinship against the linking passes, side by side, on the sample
// generator's worlds (Huge: 65,535 norns over 50 generations; Lineage99: 220
// norns over 99 generations), as read and album-marked:
//   LinkingPasses      LinkParents, LevelSiblings and one LinkGenerations
//                      (a refresh): the yardstick
//   InbreedingOfAll    the pedigree and F of every norn (Kinship's build)
//   PedigreeOnly       the part of it the family page does on the window's
//                      thread before the rest goes to a worker
//   RelationshipQuery  every way two norns are related (at most 12, as the
//                      window lists them) and their coefficient of
//                      relationship, for the two youngest living norns
//   MateSuggestion     the living mates of the youngest living norn,
//                      ordered by the inbreeding of their child

#include "core/data/AlbumMarks.h"
#include "core/data/FamilyLinking.h"
#include "core/data/RegisterParser.h"
#include "core/kinship/Kinship.h"
#include "core/kinship/MateSuggestion.h"
#include "core/kinship/Relationships.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sippora {
namespace {

constexpr std::size_t ListedWays = 12;

struct World {
    NornData Marked; // read and album-marked, not linked
    NornData Linked;
    std::unique_ptr<Kinship> Kin;
    std::uint32_t Youngest = 0, SecondYoungest = 0; // living
};

const World& worldOf(const std::string& preset) {
    static std::map<std::string, World> worlds;
    auto it = worlds.find(preset);
    if (it == worlds.end()) {
        const auto options = preset == "Lineage99" ? sample::SampleOptions::Lineage99()
                                                   : sample::SampleOptions::Huge();
        const sample::Population population = sample::MakePopulation(options);
        World world;
        world.Marked = ParseRegisterTable(sample::RegisterBytes(population));
        MarkAlbumNorns(ParseAlbum(sample::AlbumBytes(population)).Names, world.Marked);
        world.Linked = world.Marked;
        LinkParents(world.Linked);
        LevelSiblings(world.Linked);
        world.Kin = std::make_unique<Kinship>(world.Linked.NornTable);
        std::vector<std::uint32_t> living;
        for (std::uint32_t i = 0; i < world.Linked.NornTable.size(); ++i)
            if (IsLiving(world.Linked, world.Linked.NornTable[i]))
                living.push_back(i);
        world.Youngest = living.back();
        world.SecondYoungest = living[living.size() - 2];
        it = worlds.emplace(preset, std::move(world)).first;
    }
    return it->second;
}

void LinkingPasses(benchmark::State& state, const std::string& preset) {
    const World& world = worldOf(preset);
    for (auto _ : state) {
        state.PauseTiming();
        NornData table = world.Marked;
        state.ResumeTiming();
        LinkParents(table);
        LevelSiblings(table);
        LinkGenerations(table);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
}

void InbreedingOfAll(benchmark::State& state, const std::string& preset) {
    const World& world = worldOf(preset);
    double meanF = 0.0;
    for (auto _ : state) {
        const Kinship kinship(world.Linked.NornTable);
        benchmark::DoNotOptimize(kinship.inbreeding().data());
        meanF = 0.0;
        for (const double f : kinship.inbreeding())
            meanF += f;
        meanF /= static_cast<double>(world.Linked.NornTable.size());
    }
    state.counters["mean_F_pct"] = 100.0 * meanF;
}

void PedigreeOnly(benchmark::State& state, const std::string& preset) {
    const World& world = worldOf(preset);
    for (auto _ : state) {
        const Pedigree pedigree(world.Linked.NornTable);
        benchmark::DoNotOptimize(&pedigree);
    }
}

void RelationshipQuery(benchmark::State& state, const std::string& preset) {
    const World& world = worldOf(preset);
    std::size_t ways = 0;
    for (auto _ : state) {
        const Relationships found = FindRelationships(world.Kin->pedigree(), world.Youngest,
                                                      world.SecondYoungest, ListedWays);
        const double r = world.Kin->relationship(world.Youngest, world.SecondYoungest);
        benchmark::DoNotOptimize(r);
        ways = found.Ways.size();
    }
    state.counters["ways"] = static_cast<double>(ways);
}

void MateSuggestion(benchmark::State& state, const std::string& preset) {
    const World& world = worldOf(preset);
    std::size_t mates = 0;
    for (auto _ : state) {
        const std::vector<MateCandidate> found =
            SuggestMates(*world.Kin, world.Linked, world.Youngest);
        mates = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["mates"] = static_cast<double>(mates);
}

BENCHMARK_CAPTURE(LinkingPasses, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InbreedingOfAll, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PedigreeOnly, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RelationshipQuery, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MateSuggestion, Huge, std::string("Huge"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LinkingPasses, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InbreedingOfAll, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PedigreeOnly, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RelationshipQuery, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MateSuggestion, Lineage99, std::string("Lineage99"))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sippora

BENCHMARK_MAIN();
