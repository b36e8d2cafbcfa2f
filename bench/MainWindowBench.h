#pragma once

// What the benchmarks that drive the main window share: services that show,
// play and open nothing, the sample generator's worlds as installations in
// memory, a window made and shown over one of them, and a main function that
// runs the benchmarks inside a QApplication on the offscreen platform.

#include "platform/help/HelpViewer.h"
#include "platform/sound/SoundPlayer.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"
#include "support/FakeGameFiles.h"
#include "ui/common/UserDialogs.h"
#include "ui/mainwindow/NornForm.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <string>

namespace sippora::bench {

inline constexpr const char* MainDirectory = "C:\\Creatures\\";

// Answers no to every question and cancels every input; counts the messages
// so that a benchmark can tell when the window complained.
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
    std::optional<int> AskChoice(QWidget*, const QString&, const QString&,
                                 const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> AskFolder(QWidget*, const QString&, const QString&) override {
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

// The game's key, the register and the album of a generated world.
inline FakeGameFiles Installation(const sample::SampleOptions& options) {
    const sample::Population population = sample::MakePopulation(options);
    FakeGameFiles files;
    files.Registry["Main Directory"] = MainDirectory;
    files.Files[std::string(MainDirectory) + "The Register"] = sample::RegisterBytes(population);
    files.Files[std::string(MainDirectory) + "Album"] = sample::AlbumBytes(population);
    return files;
}

// The largest world (Huge: 65,535 norns), generated once per executable.
inline FakeGameFiles& Huge() {
    static FakeGameFiles files = Installation(sample::SampleOptions::Huge());
    return files;
}

// The main window over an installation, created (FormCreate), shown and
// painted once.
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

// A control of the main window by its design name.
template <typename Control> Control* ControlOf(TNornForm& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("the main window has no control %s", name);
    }
    return control;
}

// One window over Huge for all runs of an executable: building it takes far
// longer than most of what is measured on it. It is never destroyed, so that
// it does not outlive the QApplication's end in a static destructor.
inline Window& HugeWindow() {
    static Window* window = new Window(Huge());
    return *window;
}

inline int RunBenchmarksOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace sippora::bench
