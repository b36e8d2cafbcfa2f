// The whole printout of the largest register (65,535 norns): the norn list
// and every norn's family block, laid out in well under a second.

#include "core/printing/NornPrintout.h"
#include "LargestRegisterTable.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sippora;

// Every record's name in table order, one entry per record, with the vector sized once up front
// for the whole table.
std::vector<std::string_view> listEntries(const NornData& data) {
    std::vector<std::string_view> entries;
    entries.reserve(data.NornTable.size());
    for (const NornRecord& r : data.NornTable) {
        entries.push_back(data.text(r.Name));
    }
    return entries;
}

// Reads only the layout it is given: here, the one left by the last timed iteration. Its page
// count and the sum of every page's lines become the "pages" and "texts" counters.
void countOutput(benchmark::State& state, const PrintLayout& layout) {
    std::size_t lines = 0;
    for (const PrintedPage& page : layout) {
        lines += page.Lines.size();
    }
    state.counters["pages"] = static_cast<double>(layout.size());
    state.counters["texts"] = static_cast<double>(lines);
}

// The layout lives outside the loop so the counters can read the last result. Each assignment also
// drops the previous iteration's pages inside the timed part.
void BM_PrintNornFamilies(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    PrintLayout layout;
    for (auto _ : state) {
        layout = PrintNornFamilies(table);
        benchmark::DoNotOptimize(layout.data());
    }
    countOutput(state, layout);
}
BENCHMARK(BM_PrintNornFamilies)->Unit(benchmark::kMillisecond);

// The list entries are built before the loop, so only laying out the list and the families is
// timed.
void BM_PrintListAndFamilies(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    const auto entries = listEntries(table);
    PrintLayout layout;
    for (auto _ : state) {
        layout = PrintListAndFamilies(table, entries);
        benchmark::DoNotOptimize(layout.data());
    }
    countOutput(state, layout);
}
BENCHMARK(BM_PrintListAndFamilies)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
