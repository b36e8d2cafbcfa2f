#include "ui/app/StartSequence.h"

#include "ui/app/ProgramOptions.h"
#include "ui/app/SplashScreen.h"
#include "ui/mainwindow/NornForm.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace sippora {
namespace {

// For the start-up benchmark only: with --quit-when-shown the program ends as soon as the family
// page has been painted for the first time, so the time from the process's start to its end is the
// time until the first norn's family can be seen. It ends there and then, as after a crash: taking
// the window and the table down, or waiting for work begun in the background, is no part of the
// start.
class QuitWhenPainted final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(ExitNormally);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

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
                    services.Installation});
    if (form.FormCreate(splash.get()) == FormCreateOutcome::RegisterNotOpened) {
        return ExitStartFailed;
    }

    QuitWhenPainted quitWhenPainted;
    if (options.QuitWhenShown) {
        form.findChild<QWidget*>("NornSheet")->installEventFilter(&quitWhenPainted);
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
