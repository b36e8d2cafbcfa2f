#include "ui/app/StartSequence.h"

#include "ui/app/PageVisit.h"
#include "ui/app/ProgramOptions.h"
#include "ui/app/SplashScreen.h"
#include "ui/mainwindow/NornForm.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

namespace sippora {
namespace {

// For the benchmarks only: runs `then` once the family page has been painted
// for the first time. With --quit-when-shown the program ends right there, so
// the time from the process's start to its end is the time until the first
// norn's family can be seen; with --visit-pages it first opens every page.
// It ends there and then, as after a crash: taking the window and the table
// down, or waiting for work begun in the background, is no part of what is
// measured.
class WhenPainted final : public QObject {
public:
    explicit WhenPainted(std::function<void()> then) : then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

[[noreturn]] void EndNow() {
    std::fflush(nullptr);
    std::_Exit(ExitNormally);
}

} // namespace

int RunStartSequence(const StartServices& services, const ProgramOptions& options) {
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

    WhenPainted measured([&form, &options] {
        if (options.VisitPages) {
            VisitEveryPage(form);
        }
        EndNow();
    });
    if (options.QuitWhenShown || options.VisitPages) {
        form.findChild<QWidget*>("NornSheet")->installEventFilter(&measured);
    }
    form.show();
    if (options.German == false) {
        form.SwitchLanguage(false);
    }
    QTimer::singleShot(0, splash.get(), [start = splash.get()] { start->StartSound(); });
    // The splash stays over the main window until its timer ends it, also
    // where no window manager keeps it on top.
    if (splash->isVisible()) {
        splash->raise();
    }
    return QApplication::exec();
}

} // namespace sippora
