/*
 * Opens another game installation, either from a chosen folder or from the recent list, and hands
 * its freshly read register to the window. open and openRecent both end in switchTo. switchTo
 * reads a candidate installation on its own, and only once the game is found and its register read
 * does it replace the current installation, remember it and rewrite the list. showRecent first
 * takes away the items it made before, so calling it again does not duplicate entries.
 */
#include "ui/mainwindow/InstallationCommands.h"

#include "platform/CurrentInstallation.h"
#include "platform/GameInstallation.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/mainwindow/ProgramSettings.h"
#include "ui/mainwindow/ReadingAtStart.h"

#include <memory>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace sippora {
namespace {

// The folder with the platform's own separators, as shown in messages and menu items.
QString Shown(const QString& folder) {
    return QDir::toNativeSeparators(folder);
}

} // namespace

InstallationCommands::InstallationCommands(Services services, QWidget* window, QMenu* menu,
                                           QAction* listEnd, Opened opened)
    : QObject(window), services_(std::move(services)), window_(window), menu_(menu),
      listEnd_(listEnd), opened_(std::move(opened)) {}

void InstallationCommands::open() {
    const bool isGerman = services_.IsGerman();
    const QString current = services_.Installation.source().folder;
    const std::optional<QString> folder =
        services_.Dialogs.AskFolder(window_, Pick(Texts::OpenInstallationCaption, isGerman),
                                    current.isEmpty() ? QDir::homePath() : current);
    if (!folder) {
        return;
    }
    const std::optional<InstallationSource> source = InstallationInFolder(*folder);
    if (!source) {
        services_.Dialogs.ShowMessage(window_,
                                      Pick(Texts::NotAnInstallation, isGerman).arg(Shown(*folder)));
        return;
    }
    switchTo(*source);
}

void InstallationCommands::openRecent(std::size_t index) {
    if (services_.Settings == nullptr) {
        return;
    }
    const std::vector<InstallationSource> recent = services_.Settings->recentInstallations();
    if (index >= recent.size()) {
        return;
    }
    const InstallationSource& source = recent[index];
    // The index points into the list as it is now. If that folder is gone, the entry is reported,
    // forgotten and the list written anew, and nothing is opened.
    if (!QFileInfo(source.folder).isDir()) {
        services_.Dialogs.ShowMessage(
            window_, Pick(Texts::InstallationGone, services_.IsGerman()).arg(Shown(source.folder)));
        services_.Settings->forgetInstallation(source);
        showRecent(services_.IsGerman());
        return;
    }
    switchTo(source);
}

void InstallationCommands::switchTo(const InstallationSource& source) {
    const bool isGerman = services_.IsGerman();
    // Read apart from the current installation, which stays as it is until
    // the new one has proved readable; then the one read is the one kept.
    std::unique_ptr<GameInstallation> candidate = OpenInstallation(source);
    // On any failure here or in the reading below, the candidate is dropped as it goes out of
    // scope and the current installation stays untouched.
    if (!GameFoundAsAtStart(*candidate, services_.Dialogs, window_, isGerman)) {
        return;
    }
    std::optional<NornData> fresh;
    {
        // The hourglass shows only while the register is read. It goes before the switch and
        // before the window gets the table.
        const WaitCursor hourglass;
        fresh = ReadRegisterAsAtStart(*candidate, services_.Dialogs, window_, isGerman);
    }
    if (!fresh) {
        return;
    }
    // The candidate read here becomes the current installation's, so the register is not read a
    // second time.
    services_.Installation.switchTo(source, std::move(candidate));
    if (services_.Settings != nullptr) {
        services_.Settings->rememberInstallation(source);
        showRecent(isGerman);
    }
    opened_(std::move(*fresh));
}

void InstallationCommands::showRecent(bool isGerman) {
    for (QAction* item : items_) {
        menu_->removeAction(item);
        // deleteLater, not delete: this can run from openRecent inside the triggered signal of one
        // of these very items.
        item->deleteLater();
    }
    items_.clear();
    if (services_.Settings == nullptr) {
        return;
    }
    const std::vector<InstallationSource> recent = services_.Settings->recentInstallations();
    for (std::size_t i = 0; i < recent.size(); ++i) {
        // E.g. index 0 and folder C:\A&B give "&1 C:\A&&B". The first item gets the accelerator 1,
        // and the doubled & shows as a plain ampersand.
        QString text = QStringLiteral("&%1 ").arg(i + 1) +
                       Shown(recent[i].folder).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (recent[i].kind == InstallationSource::Kind::GameFolder) {
            text += Pick(Texts::GameFolderSuffix, isGerman);
        }
        auto* item = new QAction(text, menu_);
        item->setObjectName(QStringLiteral("RecentInstallation%1").arg(i + 1));
        // Only the position is captured, so openRecent reads the list again when the item is
        // triggered.
        connect(item, &QAction::triggered, this, [this, i] { openRecent(i); });
        menu_->insertAction(listEnd_, item);
        items_.push_back(item);
    }
}

} // namespace sippora
