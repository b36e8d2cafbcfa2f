/*
 * Builds real game files for main-window tests: WriteFile writes each one or stops the run,
 * WriteGameFolder lays down the register and a grey palette, WriteWinePrefix a registry file
 * naming the game folder, and ReplaceRegister and WriteRegisterBytes change the register later.
 * GameFolderWindow writes its folder first, then opens it through a CurrentInstallation and the
 * main window, in that order.
 */
#include "ui/support/GameFolderWindow.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace sippora::mainwindowtest {
namespace {

// A failed open or a short write ends the run, so a test never runs against a partial file.
void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
            qint64(bytes.size())) {
        qFatal("could not write %s", qPrintable(path));
    }
}

} // namespace

void WriteGameFolder(const QString& folder, const std::vector<TestNorn>& norns) {
    QDir().mkpath(folder + "/Palettes");
    WriteFile(folder + "/The Register", RegisterOf(norns));
    WriteFile(folder + "/Palettes/palette.dta", GreyPalette());
}

void WriteWinePrefix(const QString& prefix, const QString& gameDirectory, bool withKey) {
    QDir().mkpath(prefix);
    QByteArray text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                      "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion] 1589213247\n"
                      "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n\n";
    // Without this section the registry names no game directory; the directory is written with a
    // trailing slash.
    if (withKey) {
        text += "[Software\\\\Wow6432Node\\\\Millennium Interactive\\\\Creatures\\\\1.0] "
                "1589213247\n\"Main Directory\"=\"" +
                gameDirectory.toUtf8() + "/\"\n\"Sound Directory\"=\"Sounds\\\\\"\n\n";
    }
    WriteFile(prefix + "/system.reg", Bytes(text.begin(), text.end()));
}

void ReplaceRegister(const QString& folder, const std::vector<TestNorn>& norns) {
    const QString beside = folder + "/The Register.new";
    WriteFile(beside, RegisterOf(norns));
    // The old register is removed first because QFile::rename does not replace an existing file.
    QFile::remove(folder + "/The Register");
    if (!QFile::rename(beside, folder + "/The Register")) {
        qFatal("could not replace the register");
    }
}

void WriteRegisterBytes(const QString& folder, const Bytes& bytes) {
    WriteFile(folder + "/The Register", bytes);
}

GameFolderWindow::GameFolderWindow(const std::vector<TestNorn>& norns, ProgramSettings* settings) {
    WriteGameFolder(dir_.path(), norns);
    installation_ = std::make_unique<CurrentInstallation>(
        InstallationSource{InstallationSource::Kind::GameFolder, dir_.path()});
    form_ = std::make_unique<TNornForm>(NornFormServices{*installation_, dialogs, sound, help,
                                                         nullptr, installation_.get(), settings});
    // Any outcome but Created ends the run; the window is then shown and waited on, with only a
    // warning when it never becomes active.
    if (form_->FormCreate() != FormCreateOutcome::Created) {
        qFatal("the game folder's register could not be read");
    }
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
        qWarning("the main window did not become active");
    }
}

// Members go in reverse order, so the form is destroyed before the installation, the temporary
// folder and the dialogs it uses.
GameFolderWindow::~GameFolderWindow() = default;

} // namespace sippora::mainwindowtest
