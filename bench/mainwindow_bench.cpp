// The main window on the sample generator's largest world (Huge: 65,535
// norns), in memory, on the offscreen platform:
//   ReadRegister        the register read, album marks and links (the core's
//                       share of FormCreate), for comparison
//   CreateAndShow       FormCreate and FormShow until the first family page
//                       has been painted (also on a fresh, empty register)
//   ClickName           a click on a name: ShowNornByName with the names of
//                       norns spread over the table, until painted
//   SwitchOrder         CheckBox on and off (each switch is one iteration);
//                       goal: each switch within 100 ms
//   Search              Enter in NornEdit with a text that only the last
//                       entry contains, and with one that no entry contains;
//                       goal: within 100 ms
// bench/startup.sh measures the whole process against the empty register.

#include "core/data/RegisterReader.h"
#include "core/support/FakeGameFiles.h"
#include "platform/help/HelpViewer.h"
#include "platform/sound/SoundPlayer.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/UserDialogs.h"
#include "ui/mainwindow/NornForm.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <string>
#include <vector>

namespace sippora {
namespace {

constexpr const char* MainDirectory = "C:\\Creatures\\";

class SilentDialogs final : public UserDialogs {
public:
    int shown = 0;
    void ShowMessage(QWidget*, const QString&) override { ++shown; }
    void ShowInformation(QWidget*, const QString&) override { ++shown; }
    void ShowError(QWidget*, const QString&) override { ++shown; }
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    bool AskOkCancel(QWidget*, const QString&) override { return false; }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&, const QString&,
                                   int) override {
        return std::nullopt;
    }
    std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

class SilentSound final : public SoundPlayer {
public:
    void PlayAsync(const std::string&) override {}
    void PlaySync(const std::string&) override {}
    void AlertSound() override {}
};

class NoHelp final : public HelpViewer {
public:
    bool Open(const QString&) override { return true; }
    void Close() override {}
};

FakeGameFiles Installation(const sample::SampleOptions& options) {
    const sample::Population population = sample::MakePopulation(options);
    FakeGameFiles files;
    files.Registry["Main Directory"] = MainDirectory;
    files.Files[std::string(MainDirectory) + "The Register"] = sample::RegisterBytes(population);
    files.Files[std::string(MainDirectory) + "Album"] = sample::AlbumBytes(population);
    return files;
}

FakeGameFiles& Huge() {
    static FakeGameFiles files = Installation(sample::SampleOptions::Huge());
    return files;
}

FakeGameFiles& Empty() {
    static FakeGameFiles files = [] {
        FakeGameFiles fresh;
        fresh.Registry["Main Directory"] = MainDirectory;
        fresh.Files[std::string(MainDirectory) + "The Register"] = {};
        return fresh;
    }();
    return files;
}

struct Window {
    explicit Window(FakeGameFiles& files) : form({files, dialogs, sound, help}) {
        form.FormCreate();
        form.show();
        QApplication::processEvents();
    }
    SilentDialogs dialogs;
    SilentSound sound;
    NoHelp help;
    TNornForm form;
};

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
        benchmark::DoNotOptimize(window->form.CurrentName.data());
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

Window& HugeWindow() {
    static Window* window = new Window(Huge());
    return *window;
}

void ClickName(benchmark::State& state) {
    Window& w = HugeWindow();
    const auto& table = w.form.Data.NornTable;
    std::size_t next = 0;
    for (auto _ : state) {
        w.form.NornEdit->setText(FromGameText(table[next].Name));
        w.form.ShowNornByName();
        w.form.repaint();
        next = (next + 7919) % table.size();
    }
}

void SwitchOrder(benchmark::State& state) {
    Window& w = HugeWindow();
    for (auto _ : state) {
        w.form.CheckBox->setChecked(!w.form.CheckBox->isChecked());
    }
    w.form.CheckBox->setChecked(false);
}

void Search(benchmark::State& state, bool hit) {
    Window& w = HugeWindow();
    const std::string last = w.form.Data.NornTable.back().Name;
    const QString text = hit ? FromGameText(last) : QStringLiteral("no norn is called so");
    for (auto _ : state) {
        w.form.NornEdit->setText(text);
        w.form.NornEditKeyPress();
    }
}

void SearchLast(benchmark::State& state) {
    Search(state, true);
}

void SearchMissing(benchmark::State& state) {
    Search(state, false);
}

BENCHMARK(ReadRegisterHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndShowEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndShowHuge)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickName)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchLast)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchMissing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sippora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
