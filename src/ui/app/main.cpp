// The program's entry: the single-instance guard, then the start sequence
// on the real system's installation, sound and help.

#include "platform/GameInstallation.h"
#include "platform/help/HelpBrowser.h"
#include "platform/SingleInstanceGuard.h"
#include "platform/sound/QtSoundPlayer.h"
#include "ui/app/ProgramOptions.h"
#include "ui/app/StartSequence.h"
#include "ui/common/ConsoleUserDialogs.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/QtUserDialogs.h"
#include "ui/common/Texts.h"

#include <QApplication>
// HelpBrowser.h hands out its window through a QPointer of a declared type.
#include <cstdio>
#include <memory>
#include <QTextBrowser>

int main(int argc, char* argv[]) {
    using namespace sippora;
    QApplication application(argc, argv);
    QApplication::setApplicationName(Pick(Texts::ProgramName, true));
    QApplication::setApplicationVersion(QStringLiteral(SIPPORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("sippora"));
    QApplication::setWindowIcon(ProgramIcon());

    const CommandLine commandLine = ParseCommandLine(QApplication::arguments());
    if (!commandLine.Options) {
        std::fputs(commandLine.Output.toLocal8Bit().constData(),
                   commandLine.OutputIsError ? stderr : stdout);
        return commandLine.ExitCode;
    }
    const ProgramOptions& options = *commandLine.Options;

    QtUserDialogs desktopDialogs;
    ConsoleUserDialogs consoleDialogs;
    UserDialogs& dialogs =
        options.DialogsToStandardError ? static_cast<UserDialogs&>(consoleDialogs) : desktopDialogs;

    // Held until the program ends; the system releases it however it ends.
    const SingleInstanceGuard guard("Norn");
    if (guard.anotherCopyRuns()) {
        dialogs.ShowMessage(nullptr, Pick(Texts::AlreadyRunning, true));
        return ExitStartFailed;
    }

    const std::unique_ptr<GameInstallation> installation = GameInstallation::forThisSystem();
    QtSoundPlayer sound(installation->paths());
    HelpBrowser help;
    return RunStartSequence({*installation, dialogs, sound, help}, options);
}
