#pragma once

// What the benchmarks that drive the main window share: the test doubles of
// the dialogs (any dialog ends the run), sound and help; the sample
// generator's worlds as installations in memory, a window made and shown over
// one of them, and a main function that runs the benchmarks inside a
// QApplication on the offscreen platform.

#include "sample/GameFileBytes.h"
#include "sample/PhotoAlbum.h"
#include "sample/Population.h"
#include "sample/SampleOptions.h"
#include "support/FakeGameFiles.h"
#include "support/FatalDialogs.h"
#include "support/RecordingHelp.h"
#include "support/RecordingSound.h"
#include "ui/mainwindow/NornForm.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <string>

namespace sippora::bench {

inline constexpr const char* MainDirectory = "C:\\Creatures\\";

// A fresh installation: the game's key, its palette and an empty register.
inline FakeGameFiles FreshInstallation() {
    FakeGameFiles files;
    files.Registry["Main Directory"] = MainDirectory;
    files.Registry["Palette Directory"] = "Palettes\\";
    files.Files[std::string(MainDirectory) + "Palettes\\palette.dta"] = sample::PaletteBytes();
    files.Files[std::string(MainDirectory) + "The Register"] = {};
    return files;
}

// The register and the album of a generated world in a fresh installation.
inline FakeGameFiles Installation(const sample::SampleOptions& options) {
    const sample::Population population = sample::MakePopulation(options);
    FakeGameFiles files = FreshInstallation();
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
    testing::FatalDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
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
