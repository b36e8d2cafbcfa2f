// The main window on the sample generator's largest world (Huge: 65,535
// norns), in memory, on the offscreen platform:
//   ReadRegister        the register read, album marks and links (the core's
//                       share of FormCreate), for comparison
//   CreateAndShow       FormCreate and FormShow until the first family page
//                       has been painted (also on a fresh, empty register)
//   ClickName           a click on a name: ShowNorn with the names of
//                       norns spread over the table, until painted
//   SwitchOrder         CheckBox on and off (each switch is one iteration);
//                       goal: each switch within 100 ms
//   Search              Enter in NornEdit with a text that only the last
//                       entry contains, and with one that no entry contains;
//                       goal: within 100 ms
//   EnterStatistics     the first entry to the statistics page of a fresh
//                       window, until painted; goal: within 50 ms
//   ChangeStatistic     on that page, the next statistic chosen in Combo,
//                       each of the first seven in turn (the eighth waits
//                       for the kinship), until painted
// bench/startup.sh measures the whole process against the empty register.

#include "core/data/RegisterReader.h"
#include "MainWindowBench.h"
#include "support/FakeGameFiles.h"
#include "ui/common/GameText.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/statistics/StatisticsPage.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <string>

namespace sippora {
namespace {

using bench::Huge;
using bench::HugeWindow;
using bench::Window;

FakeGameFiles& Empty() {
    static FakeGameFiles files = bench::FreshInstallation();
    return files;
}

void ReadRegisterHuge(benchmark::State& state) {
    for (auto _ : state) {
        NornData data;
        ReadRegister(Huge(), data);
        benchmark::DoNotOptimize(data.NornTable.data());
    }
}

void CreateAndShow(benchmark::State& state, FakeGameFiles& files) {
    for (auto _ : state) {
        auto window = std::make_unique<Window>(files);
        // Until the family page is drawn.
        window->form.repaint();
        benchmark::DoNotOptimize(window->form.currentName().data());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void CreateAndShowHuge(benchmark::State& state) {
    CreateAndShow(state, Huge());
}

void CreateAndShowEmpty(benchmark::State& state) {
    CreateAndShow(state, Empty());
}

void ClickName(benchmark::State& state) {
    Window& w = HugeWindow();
    const auto& table = w.form.data().NornTable;
    std::size_t next = 0;
    for (auto _ : state) {
        w.form.ShowNorn(std::string(w.form.data().text(table[next].Name)));
        w.form.repaint();
        next = (next + 7919) % table.size();
    }
}

void SwitchOrder(benchmark::State& state) {
    Window& w = HugeWindow();
    auto* order = bench::ControlOf<QCheckBox>(w.form, "CheckBox");
    for (auto _ : state) {
        order->setChecked(!order->isChecked());
    }
    order->setChecked(false);
}

void Search(benchmark::State& state, bool hit) {
    Window& w = HugeWindow();
    const std::string last(w.form.data().text(w.form.data().NornTable.back().Name));
    const QString text = hit ? FromGameText(last) : QStringLiteral("no norn is called so");
    auto* edit = bench::ControlOf<QLineEdit>(w.form, "NornEdit");
    for (auto _ : state) {
        edit->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    }
}

void SearchLast(benchmark::State& state) {
    Search(state, true);
}

void SearchMissing(benchmark::State& state) {
    Search(state, false);
}

// The first entry to the statistics page of a fresh window, until painted:
// the counts, the chart's first statistic and its axis.
void EnterStatisticsHuge(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>(Huge());
        window->form.repaint();
        auto* pages = bench::ControlOf<QTabWidget>(window->form, "PageControl1");
        auto* statistics = bench::ControlOf<QWidget>(window->form, "Statistik");
        state.ResumeTiming();
        pages->setCurrentWidget(statistics);
        window->form.repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void ChangeStatisticHuge(benchmark::State& state) {
    Window& w = HugeWindow();
    bench::ControlOf<QTabWidget>(w.form, "PageControl1")
        ->setCurrentWidget(bench::ControlOf<QWidget>(w.form, "Statistik"));
    w.form.repaint();
    auto* page = bench::ControlOf<StatisticsPage>(w.form, "StatistikPage");
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % 7;
        page->Combo->setCurrentIndex(next);
        page->ComboChange();
        w.form.repaint();
    }
}

BENCHMARK(ReadRegisterHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndShowEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndShowHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickName)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchLast)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchMissing)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterStatisticsHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeStatisticHuge)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sippora

int main(int argc, char** argv) {
    return sippora::bench::RunBenchmarksOffscreen(argc, argv);
}
