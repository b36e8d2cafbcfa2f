#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sippora {

// A folder that is a Wine prefix (it holds Wine's system.reg), and the Wine
// front-end that keeps its prefixes there.
struct FoundWinePrefix {
    std::filesystem::path Folder;
    std::string FrontEnd;
};

// Where the search looks: the user's home, $WINEPREFIX and $XDG_DATA_HOME
// (empty when they are not set).
struct WinePrefixPlaces {
    std::filesystem::path Home;
    std::string WinePrefixVariable;
    std::string DataHomeVariable;
};

// The Wine prefixes a player may keep the game in, without typing a path:
// $WINEPREFIX, ~/.wine, then the prefixes of the usual front-ends, each the
// direct subfolders of their prefix folder (help/*.html lists them):
// Lutris (~/Games/*), Bottles (its own and its Flatpak's data), PlayOnLinux
// and PlayOnMac, CrossOver (~/.cxoffice/*, and its macOS bottles), Heroic
// (~/Games/Heroic/Prefixes/*, also under default/), winetricks
// (~/.local/share/wineprefixes/*) and Steam's Proton prefixes
// (steamapps/compatdata/*/pfx). Each folder appears once, at its first
// place in this order; only folders that hold system.reg count.
std::vector<FoundWinePrefix> FindWinePrefixes(const WinePrefixPlaces& places);

} // namespace sippora
