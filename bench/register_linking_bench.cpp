// The start-up's work on the largest register the game's 2-byte count allows
// (65,535 norns, made by the sample generator), side by side:
//   ReadRegisterBytes        the file's bytes to the table (ParseRegisterTable)
//   ReadMarkAndLink          + the album marks + LinkParents, LevelSiblings and
//                            one LinkGenerations (a refresh), indexed
//   ReadMarkAndLinkPairwise  the same with the all-pairs loops that the tests
//                            take as reference (minutes: run once)
//   ReadAndMarkAlbum         the album's bytes to its names and their marks on
//                            a freshly read table (the read not timed)
// and the indexed passes alone on tables made to be their worst cases, and
// on monikers crafted to share one slot of a table under a fixed hash.

#include "core/data/AlbumMarks.h"
#include "core/data/FamilyLinking.h"
#include "core/data/ReferenceLinking.h"
#include "core/data/RegisterParser.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"
#include "support/TextRecords.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace sippora {
namespace {

constexpr std::size_t MostNorns = 65535;

// The sample generator's largest world: its register and its album.
struct World {
    Bytes Register;
    Bytes Album;
};

const World& hugeWorld() {
    static const World world = [] {
        const sample::Population population = sample::MakePopulation(sample::SampleOptions::Huge());
        return World{sample::RegisterBytes(population), sample::AlbumBytes(population)};
    }();
    return world;
}

void ReadRegisterBytes(benchmark::State& state) {
    const World& world = hugeWorld();
    for (auto _ : state) {
        NornData table = ParseRegisterTable(world.Register);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * MostNorns));
}

using Pass = void (*)(NornData&);

void readMarkAndLink(benchmark::State& state, Pass linkAll) {
    const World& world = hugeWorld();
    for (auto _ : state) {
        NornData table = ParseRegisterTable(world.Register);
        MarkAlbumNorns(ParseAlbum(world.Album).Names, table);
        linkAll(table);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * MostNorns));
}

void ReadMarkAndLink(benchmark::State& state) {
    readMarkAndLink(state, [](NornData& table) {
        LinkParents(table);
        LevelSiblings(table);
        LinkGenerations(table);
    });
}

// The all-pairs loops work on records written with their texts.
void ReadMarkAndLinkPairwise(benchmark::State& state) {
    readMarkAndLink(state, [](NornData& table) {
        std::vector<testing::TextRecord> records = testing::TextRecordsOf(table);
        reference::LinkParents(records);
        reference::LevelSiblings(records);
        reference::LinkGenerations(records);
        table = testing::TableOf(records);
    });
}

void ReadAndMarkAlbum(benchmark::State& state) {
    const World& world = hugeWorld();
    const NornData start = ParseRegisterTable(world.Register);
    for (auto _ : state) {
        state.PauseTiming();
        NornData table = start;
        state.ResumeTiming();
        MarkAlbumNorns(ParseAlbum(world.Album).Names, table);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
}

// The passes alone on the generated register, to set against the read.
void LinkingPassesOnly(benchmark::State& state) {
    const World& world = hugeWorld();
    NornData start = ParseRegisterTable(world.Register);
    MarkAlbumNorns(ParseAlbum(world.Album).Names, start);
    for (auto _ : state) {
        state.PauseTiming();
        NornData table = start;
        state.ResumeTiming();
        LinkParents(table);
        LevelSiblings(table);
        LinkGenerations(table);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
}

std::string hexMoniker(std::uint32_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = digits[value & 15];
    return text;
}

// Worst cases for the indexes: every norn with one moniker, its own and every
// other's mother and father; every norn a sibling of every other, with an
// unknown father and mother, under three names.
std::vector<testing::TextRecord> oneMonikerTable() {
    std::vector<testing::TextRecord> table(MostNorns);
    for (std::size_t i = 0; i < table.size(); ++i) {
        testing::TextRecord& r = table[i];
        r.Name = "Norn" + std::to_string(i % 3);
        r.Moniker = r.MotherMoniker = r.FatherMoniker = "4e4f524e";
    }
    return table;
}

std::vector<testing::TextRecord> oneFamilyTable() {
    std::vector<testing::TextRecord> table(MostNorns);
    for (std::size_t i = 0; i < table.size(); ++i) {
        testing::TextRecord& r = table[i];
        r.Name = "Norn" + std::to_string(i % 3);
        r.Moniker = hexMoniker(static_cast<std::uint32_t>(i));
        r.MotherMoniker = "316d756d";
        r.FatherMoniker = "31646164";
        r.MotherName = r.FatherName = "?";
        r.Generation = static_cast<std::int32_t>(i % 1000) + 1;
    }
    return table;
}

// Inverse of MurmurHash3's 64-bit finaliser: monikers whose fixed hash has
// its low 20 bits zero, as a crafted register could hold.
std::uint64_t unmix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0x9cb4b2f8129337dbULL;
    h ^= h >> 33;
    h *= 0x4f74430c22a54005ULL;
    return h ^ (h >> 33);
}

std::vector<testing::TextRecord> craftedMonikerTable() {
    std::vector<testing::TextRecord> table(MostNorns);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint64_t word = unmix(std::uint64_t(i + 1) << 20) ^ 8;
        std::string moniker(8, '\0');
        for (std::size_t b = 0; b < 8; ++b)
            moniker[b] = static_cast<char>(word >> (8 * b));
        testing::TextRecord& r = table[i];
        r.Name = "Norn";
        r.Moniker = moniker;
        r.MotherMoniker = table[i / 2].Moniker;
        r.FatherMoniker = table[i / 3].Moniker;
    }
    return table;
}

void runPass(benchmark::State& state, const std::vector<testing::TextRecord>& records, Pass pass) {
    const NornData start = testing::TableOf(records);
    for (auto _ : state) {
        state.PauseTiming();
        NornData table = start;
        state.ResumeTiming();
        pass(table);
        benchmark::DoNotOptimize(table.NornTable.data());
    }
}

void LinkParentsOneMoniker(benchmark::State& state) {
    runPass(state, oneMonikerTable(), LinkParents);
}

void LevelSiblingsOneFamily(benchmark::State& state) {
    runPass(state, oneFamilyTable(), LevelSiblings);
}

void LinkParentsCraftedMonikers(benchmark::State& state) {
    runPass(state, craftedMonikerTable(), LinkParents);
}

BENCHMARK(ReadRegisterBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMarkAndLink)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndMarkAlbum)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkingPassesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMarkAndLinkPairwise)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(LinkParentsOneMoniker)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSiblingsOneFamily)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkParentsCraftedMonikers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sippora

BENCHMARK_MAIN();
