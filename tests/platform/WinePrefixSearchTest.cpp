/*
 * Checks the search for Wine prefixes in a user's home. FindWinePrefixes looks in the folders
 * where Wine and its front-ends keep prefixes and reports each prefix found with its front-end's
 * name. WinePrefixesWithTheGame keeps only those whose system.reg holds the game's key. FakeHome
 * builds such a home in a temporary folder and reports the found prefixes relative to it.
 */
#include "platform/files/WinePrefixSearch.h"

#include "platform/InstallationSource.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace sippora {
namespace {

namespace fs = std::filesystem;

// This registry key and value mark a prefix as one that has the game installed.
const char* const GameKey = "[Software\\\\Millennium Interactive\\\\Creatures\\\\1.0] 1\n"
                            "\"Main Directory\"=\"C:\\\\Creatures\\\\\"\n";

// A home folder in a temporary folder, with prefixes put where the
// front-ends keep them.
class FakeHome {
public:
    fs::path path() const { return dir_.path().toStdString(); }

    // A prefix at `relative` below the home; with the game's key or without.
    void addPrefix(const fs::path& relative, bool withGame = false) const {
        // A folder counts as a prefix through its system.reg, and the next test shows that folders
        // without one are skipped. drive_c is made as well, as in a real prefix.
        fs::create_directories(path() / relative / "drive_c");
        std::ofstream(path() / relative / "system.reg") << "WINE REGISTRY Version 2\n\n"
                                                        << (withGame ? GameKey : "");
    }
    void addFolder(const fs::path& relative) const { fs::create_directories(path() / relative); }

    // Empty strings stand for an unset $WINEPREFIX and $XDG_DATA_HOME, which leaves the search to
    // the home's default places.
    WinePrefixPlaces places(std::string winePrefix = {}, std::string dataHome = {}) const {
        return {path(), std::move(winePrefix), std::move(dataHome)};
    }

    // The found prefixes as "front-end: folder below the home".
    std::vector<std::string> found(const WinePrefixPlaces& places) const {
        std::vector<std::string> out;
        for (const FoundWinePrefix& prefix : FindWinePrefixes(places)) {
            // lexically_relative only shortens the path text, so a Folder outside the home would
            // show with leading "..".
            out.push_back(prefix.FrontEnd + ": " +
                          prefix.Folder.lexically_relative(path()).generic_string());
        }
        return out;
    }

private:
    QTemporaryDir dir_;
};

TEST(WinePrefixSearch, FindsTheFrontEndsPrefixesInOrder) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix("Games/creatures");
    home.addPrefix("Games/Heroic/Prefixes/default/Creatures");
    home.addPrefix(".local/share/bottles/bottles/Creatures");
    home.addPrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/Old");
    home.addPrefix(".PlayOnLinux/wineprefix/Creatures1");
    home.addPrefix(".cxoffice/Creatures");
    home.addPrefix(".local/share/wineprefixes/c1");
    home.addPrefix(".steam/steam/steamapps/compatdata/4000000/pfx");
    home.addPrefix("Library/PlayOnMac/wineprefix/Creatures");

    // The order follows the front-ends, not the folders on disk. Games/Heroic lies below Games yet
    // is reported once, as Heroic, and both Bottles places are searched.
    const std::vector<std::string> expected = {
        "Wine: .wine",
        "Heroic: Games/Heroic/Prefixes/default/Creatures",
        "Lutris: Games/creatures",
        "Bottles: .local/share/bottles/bottles/Creatures",
        "Bottles: .var/app/com.usebottles.bottles/data/bottles/bottles/Old",
        "PlayOnLinux: .PlayOnLinux/wineprefix/Creatures1",
        "PlayOnMac: Library/PlayOnMac/wineprefix/Creatures",
        "CrossOver: .cxoffice/Creatures",
        "winetricks: .local/share/wineprefixes/c1",
        "Steam Proton: .steam/steam/steamapps/compatdata/4000000/pfx",
    };
    EXPECT_EQ(home.found(home.places()), expected);
}

TEST(WinePrefixSearch, FoldersWithoutSystemRegAreNoPrefixes) {
    FakeHome home;
    home.addFolder(".wine");
    home.addFolder("Games/Some Native Game/data");
    // A compatdata entry is a prefix only through its pfx subfolder, so this one without pfx is
    // not found.
    home.addFolder(".steam/steam/steamapps/compatdata/123"); // no pfx
    EXPECT_TRUE(home.found(home.places()).empty());
    // And a home without any of the places.
    EXPECT_TRUE(FindWinePrefixes({"/nonexistent/home", "", ""}).empty());
}

TEST(WinePrefixSearch, TheEnvironmentsPrefixComesFirstAndEachFolderOnce) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix("Games/creatures");
    // $WINEPREFIX naming a front-end's prefix, written with a detour.
    const auto found = home.found(home.places((home.path() / "Games/./creatures/").string()));
    const std::vector<std::string> expected = {"Wine: Games/creatures", "Wine: .wine"};
    EXPECT_EQ(found, expected);
}

TEST(WinePrefixSearch, DataHomeFollowsXdgDataHome) {
    FakeHome home;
    home.addPrefix("data/bottles/bottles/Creatures");
    home.addPrefix(".local/share/bottles/bottles/Ignored");
    // With $XDG_DATA_HOME set, the Bottles folder below .local/share is no longer searched.
    const auto found = home.found(home.places({}, (home.path() / "data").string()));
    const std::vector<std::string> expected = {"Bottles: data/bottles/bottles/Creatures"};
    EXPECT_EQ(found, expected);
}

TEST(WinePrefixSearch, OnlyPrefixesWithTheGameAreOffered) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix("Games/creatures", true);
    home.addPrefix(".PlayOnLinux/wineprefix/Office");
    // Only Games/creatures holds the game's key, so it is the one prefix offered.
    const std::vector<FoundWinePrefix> offered = WinePrefixesWithTheGame(home.places());
    ASSERT_EQ(offered.size(), 1U);
    EXPECT_EQ(offered[0].FrontEnd, "Lutris");
    EXPECT_EQ(offered[0].Folder, home.path() / "Games/creatures");
}

} // namespace
} // namespace sippora
