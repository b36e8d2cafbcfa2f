#pragma once

#include "core/data/NornData.h"
#include "platform/InstallationSource.h"

#include <functional>
#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace sippora {

class CurrentInstallation;
class ProgramSettings;
class UserDialogs;

// "Datei → Installation öffnen…" and the installations opened last, listed
// below it (the most recent first).
//
// An installation is read as the start reads the game, with the start's
// messages; only once its register has been read does the program change
// over to it (the current installation, its files and sounds) and hand the
// window the new table. So an opening that fails leaves everything on the
// installation shown before. A listed installation whose folder is gone is
// reported and taken off the list.
class InstallationCommands final : public QObject {
    Q_OBJECT

public:
    using Opened = std::function<void(NornData fresh)>;

    struct Services {
        UserDialogs& Dialogs;
        CurrentInstallation& Installation;
        // Where the list is kept between runs; none: no list.
        ProgramSettings* Settings;
        std::function<bool()> IsGerman;
    };

    // The list's items go into `menu` just before `listEnd`, once the window
    // applies its captions.
    InstallationCommands(Services services, QWidget* window, QMenu* menu, QAction* listEnd,
                         Opened opened);

    // Asks for a Wine prefix or a game folder and opens it.
    void open();
    // Opens the list's installation number `index` (from 0).
    void openRecent(std::size_t index);
    // Writes the list's items anew in the window's language (the window
    // calls it with its captions).
    void showRecent(bool isGerman);

private:
    void switchTo(const InstallationSource& source);

    Services services_;
    QWidget* window_;
    QMenu* menu_;
    QAction* listEnd_;
    Opened opened_;
    std::vector<QAction*> items_;
};

} // namespace sippora
