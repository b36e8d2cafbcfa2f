// Painting the printouts on a printer, here one writing a PDF file: the
// norn list and every family of the largest register (65,535 norns), and
// the statistics page; and drawing a statistic on the Qt chart.

#include "core/printing/NornPrintout.h"
#include "core/printing/StatisticsPrintout.h"
#include "core/statistics/NornStatistics.h"
#include "core/statistics/StatisticsListing.h"
#include "LargestRegisterTable.h"
#include "ui/printing/PrintoutPainter.h"
#include "ui/statistics/StatisticDrawing.h"
#include "ui/support/ChartContents.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using namespace sippora;

// Each iteration builds a fresh high-resolution PDF printer on the same file, so every job
// overwrites the one before and the size read at the end is one job's output. On a refusal the run
// stops with an error and the counters are skipped. The file lies in a temporary folder, so its
// size is read before this function returns. "MB" is millions of bytes, not mebibytes.
void paintInto(benchmark::State& state, const PrintLayout& layout) {
    QTemporaryDir folder;
    const QString file = folder.filePath("printout.pdf");
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (PrintoutPainter::paint(printer, layout) != PrintoutPainter::Outcome::Printed) {
            state.SkipWithError("the PDF printer refused the job");
            return;
        }
    }
    state.counters["pages"] = static_cast<double>(layout.size());
    state.counters["MB"] = QFileInfo(file).size() / 1e6;
}

// The whole layout is built before paintInto is called, so the time covers only painting. One
// iteration is run, as registered below.
void BM_PaintListAndFamilies(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    std::vector<std::string_view> entries;
    for (const NornRecord& norn : table.NornTable) {
        entries.push_back(table.text(norn.Name));
    }
    paintInto(state, PrintListAndFamilies(table, entries));
}
BENCHMARK(BM_PaintListAndFamilies)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same job as the program prints it: laid out page by page while it is
// painted, on the first `range(0)` norns of the table, so that the time per
// page and the memory (bench/printing_memory.sh) can be compared across sizes.
void BM_PaintListAndFamiliesStreamed(benchmark::State& state) {
    const auto& largest = bench::LinkedLargestTable();
    // A copy, so cutting it leaves the shared largest table whole for the other benchmarks. Only
    // the records are cut: the copy keeps all of the largest table's texts.
    NornData table = largest;
    // Keeps the first range(0) records, capped at the table's size. With 4096 the first 4,096
    // norns stay; with 65535 the whole table does.
    table.NornTable.resize(
        std::min<std::size_t>(static_cast<std::size_t>(state.range(0)), largest.NornTable.size()));
    std::vector<std::string_view> entries;
    for (const NornRecord& norn : table.NornTable) {
        entries.push_back(table.text(norn.Name));
    }
    QTemporaryDir folder;
    const QString file = folder.filePath("printout.pdf");
    std::size_t pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // The layout is not built beforehand. The first callback lays pages into the sink the
        // painter hands it. The second is given the running count of printed pages, so `pages`
        // ends as the last count reported.
        const auto outcome = PrintoutPainter::paint(
            printer,
            [&](const PageSink& sink) { return PrintListAndFamilies(table, entries, sink); },
            [&pages](std::size_t printed, const PrintProgress&) {
                pages = printed;
                return true;
            });
        if (outcome != PrintoutPainter::Outcome::Printed) {
            state.SkipWithError("the PDF printer refused the job");
            return;
        }
    }
    state.counters["pages"] = static_cast<double>(pages);
    // Pages times iterations, divided by the elapsed time, and then inverted: time per page. For
    // example, 2,000 pages painted in 4 seconds give 0.002.
    state.counters["ms/page"] = benchmark::Counter(static_cast<double>(pages),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["MB"] = QFileInfo(file).size() / 1e6;
}
BENCHMARK(BM_PaintListAndFamiliesStreamed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(4096)
    ->Arg(16384)
    ->Arg(65535);

void BM_PaintStatistics(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    // The highest generation bounds both the counts and the listing, as on the statistics page.
    // The layout is made once, and only its painting is timed.
    const std::int32_t highest = bench::HighestGeneration(table);
    const auto statistics = ComputeStatistics(table, highest);
    paintInto(state, LayoutStatistics(BuildStatisticsListing(statistics, table.NornCount(), highest,
                                                             true, ',')));
}
BENCHMARK(BM_PaintStatistics)->Unit(benchmark::kMillisecond);

void BM_DrawGenerationChart(benchmark::State& state) {
    const auto& table = bench::LinkedLargestTable();
    const std::int32_t highest = bench::HighestGeneration(table);
    // The chart as the statistics page has it made, by the chart module.
    norntables::ModuleChart chart;
    // A fixed size, so every drawing has the same area to fill.
    chart.widget()->resize(400, 320);
    for (auto _ : state) {
        // The counts are computed inside the loop, so each timed drawing includes
        // ComputeStatistics as well as the chart's own draw.
        chart.view->draw(
            *DrawStatistic(0, ComputeStatistics(table, highest), table.NornCount(), highest, true));
    }
    // One point per generation, so the counter is the highest generation.
    state.counters["points"] = highest;
}
BENCHMARK(BM_DrawGenerationChart)->Unit(benchmark::kMillisecond);

} // namespace

// Uses the offscreen platform unless one is already set, so the benchmark runs without a display.
// QApplication takes its own options out of argc and argv before benchmark::Initialize reads the
// flags that remain. It must exist before any printer or chart is made.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
