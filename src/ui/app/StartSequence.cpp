#include "ui/app/StartSequence.h"

#include "ui/app/PageVisit.h"
#include "ui/app/ProgramOptions.h"
#include "ui/app/SplashScreen.h"
#include "ui/common/DesignScale.h"
#include "ui/common/PicturesPaintedAhead.h"
#include "ui/common/WhenPainted.h"
#include "ui/mainwindow/NornForm.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <QApplication>
#include <QScreen>
#include <utility>
#include <vector>

namespace sippora {
namespace {

[[noreturn]] void EndNow() {
    std::fflush(nullptr);
    std::_Exit(ExitNormally);
}

} // namespace

// Both windows measure their design from the application's font; a window
// that measures otherwise paints its own pictures.
std::unique_ptr<PicturesPaintedAhead> PaintStartPicturesAhead() {
    const DesignScale scale(QApplication::font());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    std::vector<PictureOrder> orders = TSplashScreen::PicturesAtStart(scale, ratio);
    const std::vector<PictureOrder> window = TNornForm::PicturesAtStart(scale, ratio);
    orders.insert(orders.end(), window.begin(), window.end());
    return std::make_unique<PicturesPaintedAhead>(std::move(orders));
}

int RunStartSequence(const StartServices& services, const ProgramOptions& options) {
    // Painted on a worker thread while the windows are made.
    auto pictures = PaintStartPicturesAhead();
    // Kept until the program ends: its timer only hides it.
    const auto splash =
        std::make_unique<TSplashScreen>(services.Files, services.Sound, services.Dialogs);
    if (options.SplashMilliseconds) {
        splash->Timer1->setInterval(*options.SplashMilliseconds);
    }
    if (!splash->FormCreate()) {
        return ExitStartFailed;
    }
    splash->show();
    // Painted at once, before the register is read.
    splash->repaint();
    QCoreApplication::processEvents();

    TNornForm form({services.Files, services.Dialogs, services.Sound, services.Help, nullptr,
                    services.Installation, services.Settings});
    if (form.FormCreate(splash.get()) == FormCreateOutcome::RegisterNotOpened) {
        return ExitStartFailed;
    }
    // Both windows have taken their pictures.
    pictures.reset();

    // The start sound once the family page has been painted. Installed
    // before the benchmarks' watcher below, whose filter Qt therefore asks
    // first: a measured start ends at that painting, before the sound starts,
    // as the player sees the page before the sound system has started.
    const bool german = options.German.value_or(true);
    const WhenPainted startSound(form.findChild<QWidget*>("NornSheet"),
                                 [start = splash.get(), german] { start->StartSound(german); });

    // For the benchmarks only: once the family page has been painted for
    // the first time, --quit-when-shown ends the program right there, so
    // the time from the process's start to its end is the time until the
    // first norn's family can be seen; --visit-pages first opens every page.
    // It ends there and then, as after a crash: taking the window and the
    // table down, or waiting for work begun in the background, is no part
    // of what is measured.
    std::unique_ptr<WhenPainted> measured;
    if (options.QuitWhenShown || options.VisitPages) {
        measured =
            std::make_unique<WhenPainted>(form.findChild<QWidget*>("NornSheet"), [&form, &options] {
                if (options.VisitPages) {
                    VisitEveryPage(form);
                }
                EndNow();
            });
    }
    form.show();
    if (options.German == false) {
        form.SwitchLanguage(false);
    }
    // The splash stays over the main window until its timer ends it, also
    // where no window manager keeps it on top.
    if (splash->isVisible()) {
        splash->raise();
    }
    return QApplication::exec();
}

} // namespace sippora
