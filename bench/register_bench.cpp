// The register read at start-up, the album marks and the search for a parent
// field, at the largest sizes the files allow: a register of 65,535 entries
// (its count is 16 bits), an album listing as many names, an export file of
// the real one's size.

#include "core/data/AlbumMarks.h"
#include "core/data/ParentFieldLocator.h"
#include "core/data/RegisterParser.h"
#include "core/data/RegisterReader.h"
#include "core/support/GameFileBlobs.h"
#include "support/FakeGameFiles.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace sippora {
namespace {

using namespace fixtures;

// The low 32 bits of i as eight lowercase hex digits, zero-padded; the ninth byte holds the
// terminator. For example, 100 gives "00000064".
std::string moniker(std::size_t i) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(i & 0xFFFFFFFFu));
    return text;
}

// Norn i's parents are two earlier norns, the first ones the egg genomes.
Bytes largeRegister(std::size_t count) {
    // The count field is two bytes, so sizes above 65,535 would wrap. The benchmarks below stay
    // within that limit.
    Bytes out;
    AppendLittleEndian(out, static_cast<std::uint16_t>(count), 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Record i's moniker is moniker(i + 100). Its two parent fields name records i / 2 and i /
        // 3, so each parent comes earlier in the table. Record 10 has moniker "0000006e" and
        // parents "00000069" (record 5) and "00000067" (record 3). Records 0 and 1 get fixed egg
        // monikers instead. The names repeat every 5,000 records.
        GameRecord record{moniker(i + 100), "Norn " + std::to_string(i % 5000),
                          i < 2 ? "33646164" : moniker(100 + i / 2),
                          i < 2 ? "316d756d" : moniker(100 + i / 3)};
        record.Owner[0] = "Owner";
        appendRecord(out, record);
    }
    return out;
}

// Layout: a four-byte count, then four bytes per entry, all 0x31, then one text per entry running
// to the file's end. Names repeat every 7,000 entries, so most appear on several records.
Bytes largeAlbum(std::size_t count) {
    Bytes out;
    AppendLittleEndian(out, static_cast<std::uint32_t>(count), 4);
    out.resize(out.size() + 4 * count, 0x31);
    for (std::size_t i = 0; i < count; ++i)
        AppendGameText(out, "Norn " + std::to_string(i % 7000));
    return out;
}

void BM_ParseRegisterGameLayout(benchmark::State& state) {
    // The file is built once, outside the timing. Throughput is iterations times the file's size.
    const Bytes file = largeRegister(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseRegister(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ParseRegisterGameLayout)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_ParseRegisterScanned(benchmark::State& state) {
    const Bytes file = largeRegister(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseScannedLayout(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ParseRegisterScanned)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_MarkAlbumNorns(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    // The table and the names are parsed once. Each iteration copies the unmarked table with
    // timing paused, because MarkAlbumNorns rewrites names in place.
    const NornData table = ParseRegisterTable(largeRegister(count));
    const auto names = ParseAlbum(largeAlbum(count)).Names;
    for (auto _ : state) {
        state.PauseTiming();
        auto marked = table;
        state.ResumeTiming();
        MarkAlbumNorns(names, marked);
        benchmark::DoNotOptimize(marked.NornTable.data());
    }
}
BENCHMARK(BM_MarkAlbumNorns)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

// The whole start-up read: parse, marks, LinkParents, LevelSiblings.
void BM_ReadRegister(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    // Fake files give the registry value and both files under the main directory. The album lists
    // a tenth of the register's count: 6,553 names for 65,535 norns. Each iteration reads into a
    // fresh NornData.
    FakeGameFiles files;
    files.Registry["Main Directory"] = "C:\\Creatures\\";
    files.Files["C:\\Creatures\\The Register"] = largeRegister(count);
    files.Files["C:\\Creatures\\Album"] = largeAlbum(count / 10);
    for (auto _ : state) {
        NornData data;
        benchmark::DoNotOptimize(ReadRegister(files, data));
    }
}
BENCHMARK(BM_ReadRegister)->Arg(65535)->Unit(benchmark::kMillisecond);

// A header, "Creature", then spaces up to byte 83,177, then one record. With a genome, a second
// header and "CGenome" follow. The file is then filled with 0x01 bytes up to 91,225 bytes.
Bytes exportFile(bool withGenome) {
    Bytes out{0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00};
    appendBytes(out, "Creature");
    out.resize(83177, 0x20);
    appendRecord(out, {"42434b31", "<Un Named>", "33646164", "336d756d"});
    if (withGenome) {
        out.insert(out.end(), {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00});
        appendBytes(out, "CGenome");
    }
    out.resize(91225, 0x01);
    return out;
}

// The argument picks the file with a genome section (1) or without one (0). The search looks for
// the mother field of the record with that moniker.
void BM_LocateExportParentField(benchmark::State& state) {
    const Bytes file = exportFile(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(LocateExportParentField(file, "42434b31", ParentKind::Mother));
}
BENCHMARK(BM_LocateExportParentField)->Arg(1)->Arg(0)->ArgName("genome");

} // namespace
} // namespace sippora

BENCHMARK_MAIN();
