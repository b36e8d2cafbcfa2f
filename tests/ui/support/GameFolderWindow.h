#pragma once

// A main window over real files: a temporary game folder (the register and
// the palette, as a copy of a world holds them) opened as the program opens
// one, through the exchangeable installation. For tests of what follows the
// files on the disk: the live refresh, opening another installation.

#include "platform/CurrentInstallation.h"
#include "ui/support/MainWindowFixture.h"

#include <memory>
#include <QString>
#include <QTemporaryDir>

namespace sippora::mainwindowtest {

// Writes a game folder holding the register of `norns` and a palette into
// `folder` (made if missing).
void WriteGameFolder(const QString& folder, const std::vector<TestNorn>& norns);

// Writes a Wine prefix into `prefix` (made if missing) whose registry names
// the host folder `gameDirectory` as the game's main directory; without the
// game's key when `withKey` is false.
void WriteWinePrefix(const QString& prefix, const QString& gameDirectory, bool withKey = true);

// Replaces `folder`'s register by the one of `norns` as the game does:
// written beside it, then renamed over it.
void ReplaceRegister(const QString& folder, const std::vector<TestNorn>& norns);
// Writes these bytes over the register in place.
void WriteRegisterBytes(const QString& folder, const Bytes& bytes);

class GameFolderWindow {
public:
    // With `settings`, the window keeps and restores what a run keeps.
    explicit GameFolderWindow(const std::vector<TestNorn>& norns,
                              ProgramSettings* settings = nullptr);
    ~GameFolderWindow();

    TNornForm& form() { return *form_; }
    QString folder() const { return dir_.path(); }
    CurrentInstallation& installation() { return *installation_; }

    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;

private:
    QTemporaryDir dir_;
    std::unique_ptr<CurrentInstallation> installation_;
    std::unique_ptr<TNornForm> form_;
};

} // namespace sippora::mainwindowtest
