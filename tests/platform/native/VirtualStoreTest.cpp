#ifdef _WIN32

#include "platform/native/files/VirtualStore.h"

#include "core/text/Windows1252.h"
#include "platform/native/files/SharedFileAccess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using testing::fromUtf8;
using testing::TempFolder;
using testing::utf8;

// An installation in "Program Files (x86)" that the game, run by a standard
// user, wrote through the user's VirtualStore: the register there is the
// game's, the installer's copy is stale; the album exists only there.
class VirtualStore : public ::testing::Test {
protected:
    TempFolder folder;
    const fs::path installation =
        folder.path() / "Program Files (x86)" / fromUtf8("Kreat\xC3\xBCren");
    const fs::path localAppData =
        folder.path() / "Users" / fromUtf8("J\xC3\xB6rg") / "AppData" / "Local";
    // The VirtualStore keeps the whole path without its drive.
    const fs::path store = localAppData / "VirtualStore" / installation.relative_path();

    void SetUp() override {
        folder.write(installation / "The Register", "installer");
        folder.write(installation / "Photo.dta", "installer");
        folder.write(store / "The Register", "game");
        folder.write(store / "Album", "game");
    }

    // The game's path in Windows-1252, as the registry gives it.
    std::string gamePath(const char* file) const {
        return Utf8ToWindows1252(utf8(installation / file));
    }

    std::string hostPath(const char* file) const {
        return gameFileHostPath(gamePath(file), utf8(localAppData));
    }
};

TEST_F(VirtualStore, TheGamesCopyIsUsedWhereItHasOne) {
    EXPECT_EQ(fromUtf8(hostPath("The Register")), store / "The Register");
    EXPECT_EQ(fromUtf8(hostPath("the register")).parent_path(), store);
    EXPECT_EQ(fromUtf8(hostPath("Album")), store / "Album");
    EXPECT_EQ(fromUtf8(hostPath("Photo.dta")), installation / "Photo.dta");
    EXPECT_EQ(fromUtf8(hostPath("Missing")), installation / "Missing");
    EXPECT_EQ(gameFileHostPath(gamePath("The Register"), ""), utf8(installation / "The Register"));
}

TEST_F(VirtualStore, APatchChangesTheGamesCopyOnly) {
    EXPECT_EQ(patchSharedFile(hostPath("The Register"),
                              [](std::span<const std::uint8_t>) {
                                  return BytePatch{0, Bytes{'G'}};
                              }),
              WriteOutcome::Done);
    EXPECT_EQ(contentOf(store / "The Register"), "Game");
    EXPECT_EQ(contentOf(installation / "The Register"), "installer");
}

} // namespace
} // namespace sippora

#endif
