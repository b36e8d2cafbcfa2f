/*
 * Checks ResolveGameDirectory against a table of directory values and main directories. A relative
 * value is joined to the main directory, and a backslash is added only where the main directory
 * lacks a final separator. Drive, drive-relative, UNC and host paths are kept as given. A
 * backslash-rooted value takes the main directory's drive letter when it has one.
 */
#include "core/data/GameDirectory.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

// One table row; the label becomes the test instance's name, so each label must be a unique, valid
// gtest name suffix.
struct DirectoryCase {
    const char* label;
    std::string value;
    std::string mainDirectory;
    std::string expected;
};

class GameDirectoryResolution : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(GameDirectoryResolution, ResolvesAgainstTheMainDirectory) {
    const auto& c = GetParam();
    // Value first, main directory second: an empty value yields the main directory unchanged, even
    // without a final backslash, and an empty main directory yields the value.
    EXPECT_EQ(ResolveGameDirectory(c.value, c.mainDirectory), c.expected);
}

// The last row checks that bytes above 0x7F in either input pass through byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Values, GameDirectoryResolution,
    ::testing::Values(
        DirectoryCase{"GameDefaultIsRelative", "Sounds\\", "C:\\Creatures\\",
                      "C:\\Creatures\\Sounds\\"},
        DirectoryCase{"EmptyValueIsTheMainDirectory", "", "C:\\Creatures\\", "C:\\Creatures\\"},
        DirectoryCase{"MainWithoutFinalBackslashGetsOne", "Sounds\\", "C:\\Creatures",
                      "C:\\Creatures\\Sounds\\"},
        DirectoryCase{"EmptyValueKeepsMainAsItIs", "", "C:\\Creatures", "C:\\Creatures"},
        DirectoryCase{"HostMainDirectory", "Palettes\\", "/srv/creatures/",
                      "/srv/creatures/Palettes\\"},
        DirectoryCase{"NoMainDirectoryLeavesTheValue", "Sounds\\", "", "Sounds\\"},
        DirectoryCase{"DriveLetterIsAbsolute", "D:\\Sounds\\", "C:\\Creatures\\", "D:\\Sounds\\"},
        DirectoryCase{"LowerCaseDrive", "d:\\x\\", "C:\\Creatures\\", "d:\\x\\"},
        DirectoryCase{"DriveRelativeKept", "D:Sounds\\", "C:\\Creatures\\", "D:Sounds\\"},
        DirectoryCase{"UncIsAbsolute", "\\\\server\\share\\Sounds\\", "C:\\Creatures\\",
                      "\\\\server\\share\\Sounds\\"},
        DirectoryCase{"HostPathIsAbsolute", "/home/player/sounds/", "C:\\Creatures\\",
                      "/home/player/sounds/"},
        DirectoryCase{"RootedTakesTheGamesDrive", "\\Sounds\\", "E:\\Creatures\\", "E:\\Sounds\\"},
        DirectoryCase{"RootedWithoutDriveKept", "\\Sounds\\", "/srv/creatures/", "\\Sounds\\"},
        DirectoryCase{"UmlautBytesKept", "Kl\xE4nge\\", "C:\\Kreat\xFCren\\",
                      "C:\\Kreat\xFCren\\Kl\xE4nge\\"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace sippora
