// The program's entry: the single-instance guard, then the start sequence
// on the real system's installation, sound and help.

#include "platform/CurrentInstallation.h"
#include "platform/GameInstallation.h"
#include "platform/help/HelpBrowser.h"
#include "platform/native/instance/SingleInstanceGuard.h"
#include "ui/app/GedcomCommandLine.h"
#include "ui/app/PrefixOffer.h"
#include "ui/app/ProgramOptions.h"
#include "ui/app/StartSequence.h"
#include "ui/common/ConsoleUserDialogs.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/QtUserDialogs.h"
#include "ui/common/Texts.h"
#include "ui/mainwindow/ProgramSettings.h"

#include <QApplication>
#include <QTextStream>
// HelpBrowser.h hands out its window through a QPointer of a declared type.
#include <cstdio>
#include <memory>
#include <QTextBrowser>

int main(int argc, char* argv[]) {
    using namespace sippora;
    // The export for scripts needs no window system, where a QApplication
    // could not even start.
    const bool windowless = AsksForGedcomExport(argc, argv);
    const std::unique_ptr<QCoreApplication> application =
        windowless ? std::make_unique<QCoreApplication>(argc, argv)
                   : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(Pick(Texts::ProgramName, true));
    QCoreApplication::setApplicationVersion(QStringLiteral(SIPPORA_VERSION));
    if (!windowless) {
        QApplication::setDesktopFileName(QStringLiteral("sippora"));
        QApplication::setWindowIcon(ProgramIcon());
    }

    const CommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    if (!commandLine.Options) {
        std::fputs(commandLine.Output.toLocal8Bit().constData(),
                   commandLine.OutputIsError ? stderr : stdout);
        return commandLine.ExitCode;
    }
    // The language of the command line wins over the kept one for this run.
    ProgramSettings settings;
    ProgramOptions options = *commandLine.Options;
    options.German = options.German.value_or(settings.german().value_or(true));
    if (options.GedcomFile) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return ExportGedcomFromCommandLine(
            *OpenInstallation(options.Installation.value_or(InstallationSource{})),
            *options.GedcomFile, *options.German, out, err);
    }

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

    // Without a command-line choice the system's installation is used; when
    // it holds no game, the players' other Wine prefixes that do are offered.
    CurrentInstallation installation(options.Installation.value_or(InstallationSource{}));
    if (!options.Installation && !installation.GameKeyExists()) {
        const auto picked = OfferFoundPrefixes(dialogs, nullptr, *options.German,
                                               WinePrefixesWithTheGame(UsersWinePrefixPlaces()));
        if (picked) {
            installation.switchTo(*picked);
        }
    }
    HelpBrowser help;
    return RunStartSequence({installation, dialogs, installation, help, &installation, &settings},
                            options);
}
