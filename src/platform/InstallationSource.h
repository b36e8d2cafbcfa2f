#pragma once

#include "platform/files/WinePrefixSearch.h"

#include <memory>
#include <optional>
#include <QString>
#include <vector>

namespace sippora {

class GameInstallation;

// Where the program takes the game's files from.
struct InstallationSource {
    enum class Kind {
        // The system's own: the registry on Windows, the Wine prefix of
        // $WINEPREFIX or ~/.wine elsewhere.
        System,
        // A Wine prefix: its system.reg and its drives.
        WinePrefix,
        // A folder holding the game's files without an installation around
        // it, such as a copy of a world (GameFolderRegistry).
        GameFolder,
    };
    Kind kind = Kind::System;
    QString folder; // empty for System

    bool operator==(const InstallationSource&) const = default;
};

// The installation the source names. Nothing is read yet: whether the game
// is there shows when it is asked (GameKeyExists, reading its register).
std::unique_ptr<GameInstallation> OpenInstallation(const InstallationSource& source);

// What the player's `folder` is: a Wine prefix (it holds system.reg) or a
// game folder (it holds "The Register", in any case of letters); nothing
// when it is neither (or not a folder).
std::optional<InstallationSource> InstallationInFolder(const QString& folder);

// The places of this user's Wine prefixes (WinePrefixSearch.h), from the
// environment.
WinePrefixPlaces UsersWinePrefixPlaces();

// The prefixes found at `places` whose registry holds the game's key.
std::vector<FoundWinePrefix> WinePrefixesWithTheGame(const WinePrefixPlaces& places);

} // namespace sippora
