/*
 * Checks GameFolderRegistry, which presents a plain game folder in place of the game's registry
 * key. Main Directory is the folder itself with a trailing '/' and is matched by name regardless
 * of case. A subfolder found on disk is reported as a relative Windows path, and a directory name
 * with no folder behind it reads as empty. OpenInstallation with a GameFolder source then reads
 * and patches the folder's files through the Windows paths built from that directory.
 */
#include "platform/registry/GameFolderRegistry.h"

#include "core/text/Windows1252.h"
#include "platform/GameInstallation.h"
#include "platform/InstallationSource.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sippora {
namespace {

// The parent folders are made first. A failed ASSERT returns from this void helper, and the test
// then fails.
void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(GameFolderRegistry, TheFolderIsTheMainDirectoryWithItsOwnSubfolders) {
    QTemporaryDir temp;
    // A non-ASCII folder name tests that Main Directory is given as Windows-1252, which the check
    // converts back to UTF-8.
    const QString folder = temp.path() + QStringLiteral("/Welt Jürgen");
    WriteFile(folder + QStringLiteral("/The Register"), "\x01\x00");
    WriteFile(folder + QStringLiteral("/PALETTES/palette.dta"), QByteArray(768, '\0'));

    GameFolderRegistry registry(folder);
    EXPECT_TRUE(registry.GameKeyExists());
    EXPECT_EQ(Windows1252ToUtf8(registry.ReadGameDirectory("Main Directory")),
              folder.toStdString() + "/");
    // Value names are matched regardless of case.
    EXPECT_EQ(registry.ReadGameDirectory("main directory"),
              registry.ReadGameDirectory("Main Directory"));
    EXPECT_EQ(registry.ReadGameDirectory("Palette Directory"), "Palettes\\");
    // No sound folder: the main directory holds them, if anything does.
    EXPECT_EQ(registry.ReadGameDirectory("Sound Directory"), "");
    EXPECT_EQ(registry.ReadGameDirectory("Something Else"), "");
}

TEST(GameFolderRegistry, AFolderThatIsGoneHasNoGame) {
    QTemporaryDir temp;
    // A folder that does not exist gives no game key.
    EXPECT_FALSE(GameFolderRegistry(temp.path() + QStringLiteral("/gone")).GameKeyExists());
}

TEST(GameFolderRegistry, TheInstallationReadsAndPatchesTheFolderFiles) {
    QTemporaryDir temp;
    const QString folder = temp.path() + QStringLiteral("/Kopie ä");
    // The file is named in lower case but reached as "The Register", so the lookup must ignore
    // case.
    WriteFile(folder + QStringLiteral("/the register"), "abcdef");
    const auto installation = OpenInstallation({InstallationSource::Kind::GameFolder, folder});
    ASSERT_TRUE(installation->GameKeyExists());
    const std::string registerPath =
        installation->ReadGameDirectory("Main Directory") + "The Register";
    const auto bytes = installation->ReadFile(registerPath);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abcdef");

    const WriteOutcome patched =
        installation->PatchFile(registerPath, [](std::span<const std::uint8_t>) {
            // Two bytes at offset 2 turn "abcdef" into "abXYef", and the file on disk is checked
            // directly.
            return BytePatch{2, Bytes{'X', 'Y'}};
        });
    EXPECT_EQ(patched, WriteOutcome::Done);
    QFile file(folder + QStringLiteral("/the register"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("abXYef"));
}

} // namespace
} // namespace sippora
