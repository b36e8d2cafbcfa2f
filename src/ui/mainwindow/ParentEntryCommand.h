#pragma once

#include "core/data/NornData.h"
#include "core/data/ParentKind.h"

#include <functional>
#include <string>

class QWidget;

namespace sippora {

class GameFiles;
class UserDialogs;

// The parent entry: naming the current norn's missing mother or father
// (menu Eintragung and the family page's pop-up menu). The table takes the
// parent at once, the norn's entry in "The Register" takes the parent's
// moniker without asking, and the norn's export file (the birth
// certificate) takes it when the player asks for it.
//
// These are the program's only writes to the player's game files. The
// core's updates (core/data/ParentUpdate.h) overwrite the bytes of one
// parent-moniker field in place or leave the file exactly as it was; this
// class asks the questions, turns their outcomes into messages and never
// touches a file itself.
class ParentEntryCommand {
public:
    struct CurrentNorn {
        std::string Name;
        std::string Moniker;
    };
    // Run once the table holds the new parent, before the files change.
    using TableChanged = std::function<void(const std::string& parentName)>;

    ParentEntryCommand(GameFiles& files, UserDialogs& dialogs);

    void run(QWidget* window, ParentKind kind, NornData& data, CurrentNorn current, bool isGerman,
             const TableChanged& tableChanged);

private:
    GameFiles& files_;
    UserDialogs& dialogs_;
};

} // namespace sippora
