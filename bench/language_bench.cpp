// A language switch of the main window on the sample generator's largest
// world (Huge: 65,535 norns), in memory, on the offscreen platform. Each
// iteration is one switch (alternately to English and back to German) and
// the repaint of what it changed; goal: within 10 ms once the chart exists.
//   SwitchOnFamilyPage      the family page is shown; the tree has not been
//                           opened, so only its pending texts change, and the
//                           chart, not on screen, is not drawn
//   SwitchOnTreePage        the tree page is open and expanded as far as
//                           ExpandAll goes, with the deepest norn selected:
//                           every row made is told its text changed
//   SwitchOnStatisticsPage  statistic `arg` is selected and shown: the chart
//                           is redrawn in the new language from the counts
//                           made when it was first drawn (statistic 0, whose
//                           texts read alike in both, is left as it is)

#include "MainWindowBench.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/statistics/StatisticsPage.h"

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>

namespace sippora {
namespace {

TNornForm& HugeWindow() {
    return bench::HugeWindow().form;
}

// Switches to the other language and lets the window repaint.
void SwitchOnce(TNornForm& form) {
    form.SwitchLanguage(!form.isGerman());
    form.repaint();
    QApplication::processEvents();
}

void Switches(benchmark::State& state, TNornForm& form) {
    QApplication::processEvents();
    for (auto _ : state) {
        SwitchOnce(form);
    }
    if (!form.isGerman()) {
        SwitchOnce(form);
    }
    state.counters["norns"] = static_cast<double>(form.data().NornCount());
}

void SwitchOnFamilyPage(benchmark::State& state) {
    TNornForm& form = HugeWindow();
    bench::ControlOf<QAction>(form, "NornFamilie1")->trigger();
    Switches(state, form);
}

void SwitchOnTreePage(benchmark::State& state) {
    TNornForm& form = HugeWindow();
    // The deepest norn: the tree page opens with its node selected.
    std::int32_t deepest = 1;
    for (std::int32_t i = 1; i <= form.data().NornCount(); ++i) {
        if (form.data().NornTable[i - 1].Generation >=
            form.data().NornTable[deepest - 1].Generation) {
            deepest = i;
        }
    }
    form.ShowNorn(std::string(form.data().text(form.data().record(deepest).Name)));
    bench::ControlOf<QAction>(form, "Stammbaum1")->trigger();
    Switches(state, form);
}

void SwitchOnStatisticsPage(benchmark::State& state) {
    TNornForm& form = HugeWindow();
    bench::ControlOf<QAction>(form, "Statistik1")->trigger();
    auto* page = bench::ControlOf<StatisticsPage>(form, "StatistikPage");
    page->Combo->setCurrentIndex(static_cast<int>(state.range(0)));
    page->ComboChange();
    Switches(state, form);
}

BENCHMARK(SwitchOnFamilyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchOnTreePage)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchOnStatisticsPage)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sippora

int main(int argc, char** argv) {
    return sippora::bench::RunBenchmarksOffscreen(argc, argv);
}
