// A language switch of the main window on the sample generator's largest
// world (Huge: 65,535 norns), in memory, on the offscreen platform. Each
// iteration is one switch (alternately to English and back to German) and
// the repaint of what it changed; goal: within 100 ms.
//   SwitchOnFamilyPage      the family page is shown; the tree has not been
//                           opened, so only its pending texts change
//   SwitchOnTreePage        the tree page is open and expanded as far as
//                           ExpandAll goes, with the deepest norn selected:
//                           every row made is told its text changed
//   SwitchOnStatisticsPage  statistic `arg` is selected and shown: the counts
//                           are made afresh over the table and the chart is
//                           redrawn in the new language

#include "core/support/FakeGameFiles.h"
#include "platform/help/HelpViewer.h"
#include "platform/sound/SoundPlayer.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"
#include "ui/common/UserDialogs.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/statistics/StatisticsPage.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <string>

namespace sippora {
namespace {

constexpr const char* MainDirectory = "C:\\Creatures\\";

class SilentDialogs final : public UserDialogs {
public:
    void ShowMessage(QWidget*, const QString&) override {}
    void ShowInformation(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString&) override {}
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

FakeGameFiles& Huge() {
    static FakeGameFiles files = [] {
        const sample::Population population = sample::MakePopulation(sample::SampleOptions::Huge());
        FakeGameFiles installation;
        installation.Registry["Main Directory"] = MainDirectory;
        installation.Files[std::string(MainDirectory) + "The Register"] =
            sample::RegisterBytes(population);
        installation.Files[std::string(MainDirectory) + "Album"] = sample::AlbumBytes(population);
        return installation;
    }();
    return files;
}

// One window for all runs: building it takes far longer than a switch.
struct Window {
    Window() : form({Huge(), dialogs, sound, help}) {
        form.FormCreate();
        form.show();
        QApplication::processEvents();
    }
    SilentDialogs dialogs;
    SilentSound sound;
    NoHelp help;
    TNornForm form;
};

TNornForm& HugeWindow() {
    static Window* window = new Window;
    return window->form;
}

// Switches to the other language and lets the window repaint.
void SwitchOnce(TNornForm& form) {
    (form.IsGerman ? form.English1 : form.Deutsch1)->trigger();
    form.repaint();
    QApplication::processEvents();
}

void Switches(benchmark::State& state, TNornForm& form) {
    QApplication::processEvents();
    for (auto _ : state) {
        SwitchOnce(form);
    }
    if (!form.IsGerman) {
        SwitchOnce(form);
    }
    state.counters["norns"] = static_cast<double>(form.Data.NornCount());
}

void SwitchOnFamilyPage(benchmark::State& state) {
    TNornForm& form = HugeWindow();
    form.NornFamilie1Click();
    Switches(state, form);
}

void SwitchOnTreePage(benchmark::State& state) {
    TNornForm& form = HugeWindow();
    // The deepest norn: the tree page opens with its node selected.
    std::int32_t deepest = 1;
    for (std::int32_t i = 1; i <= form.Data.NornCount(); ++i) {
        if (form.Data.NornTable[i - 1].Generation >= form.Data.NornTable[deepest - 1].Generation) {
            deepest = i;
        }
    }
    form.ShowFamily(deepest);
    form.Stammbaum1Click();
    Switches(state, form);
}

void SwitchOnStatisticsPage(benchmark::State& state) {
    TNornForm& form = HugeWindow();
    form.Statistik1Click();
    form.StatistikPage->Combo->setCurrentIndex(static_cast<int>(state.range(0)));
    form.ComboChange();
    Switches(state, form);
}

BENCHMARK(SwitchOnFamilyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchOnTreePage)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchOnStatisticsPage)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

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
