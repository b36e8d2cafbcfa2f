/*
 * Checks the platform's shared file access: isExistingFile, readSharedFile, which returns an
 * optional byte buffer, and patchSharedFile. patchSharedFile opens a file, hands its current bytes
 * to a callback and writes the BytePatch (offset and bytes) that the callback returns, answering
 * with a WriteOutcome. The fixture puts a ten-byte file in a TempFolder below a folder with an
 * umlaut, and every call takes its UTF-8 path from utf8(). The portable tests cover in-place
 * patching, patches past the end, write protection, missing paths, folders and devices. The
 * Windows tests cover case-insensitive names and the share modes that other opens leave.
 */
#include "platform/native/files/SharedFileAccess.h"

#include "support/ReplacingPatch.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/native/text/WideText.h"

#include <windows.h>
#endif

namespace sippora {
namespace {

namespace fs = std::filesystem;
using testing::contentOf;
using testing::fromUtf8;
using testing::ReplaceAt;
using testing::TempFolder;
using testing::utf8;

// Ten bytes, so a patch must end at or before offset 10.
const std::string Content = "0123456789";

class SharedFileAccess : public ::testing::Test {
protected:
    TempFolder folder;
    // An umlaut in the folder, which the wide calls must keep whatever the
    // system's ANSI code page.
    fs::path file = folder.write(fromUtf8("Kreat\xC3\xBCren") / "The Register", Content);
};

TEST_F(SharedFileAccess, ReadsAndPatchesInPlace) {
    EXPECT_TRUE(isExistingFile(utf8(file)));
    const auto read = readSharedFile(utf8(file));
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), Content);
    std::string seen;
    EXPECT_EQ(patchSharedFile(utf8(file),
                              [&](std::span<const std::uint8_t> bytes) {
                                  seen.assign(bytes.begin(), bytes.end());
                                  // Replaces bytes 8 and 9, the last two, so the file keeps its
                                  // length and becomes 01234567ab.
                                  return BytePatch{8, Bytes{'a', 'b'}};
                              }),
              WriteOutcome::Done);
    // The callback saw the file as it was before the patch.
    EXPECT_EQ(seen, Content);
    EXPECT_EQ(contentOf(file), "01234567ab");
}

TEST_F(SharedFileAccess, APatchReachingPastTheEndChangesNothing) {
    for (const auto& [offset, bytes] :
         {std::pair<std::size_t, std::string>{9, "ab"}, {10, "a"}, {11, "a"}, {0, "0123456789x"}}) {
        EXPECT_EQ(patchSharedFile(utf8(file), ReplaceAt(offset, bytes)), WriteOutcome::WriteFailed)
            << offset << " " << bytes;
        EXPECT_EQ(contentOf(file), Content);
    }
    // An empty patch at offset 3 ends at 3, inside the file, so it succeeds and changes nothing.
    EXPECT_EQ(patchSharedFile(utf8(file), ReplaceAt(3, "")), WriteOutcome::Done);
    EXPECT_EQ(contentOf(file), Content);
}

// Also for root on Linux and for an administrator (or Wine run by root) on
// Windows, whose rights would pass over it.
TEST_F(SharedFileAccess, AWriteProtectedFileIsReadButNeverPatched) {
    // Removes every write bit; the test expects NotOpened even where the user's rights would pass
    // over them.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(isExistingFile(utf8(file)));
    EXPECT_TRUE(readSharedFile(utf8(file)));
    bool patchCalled = false;
    EXPECT_EQ(patchSharedFile(utf8(file),
                              [&](std::span<const std::uint8_t>) {
                                  patchCalled = true;
                                  return BytePatch{0, Bytes{'x'}};
                              }),
              WriteOutcome::NotOpened);
    // The callback is not reached when the file cannot be opened for a patch.
    EXPECT_FALSE(patchCalled);
    EXPECT_EQ(contentOf(file), Content);
}

TEST_F(SharedFileAccess, MissingFilesAndFoldersAreNoFiles) {
    // A missing name and an existing folder (the file's parent) both count as no file.
    for (const fs::path& path : {folder.path() / "missing", file.parent_path()}) {
        EXPECT_FALSE(isExistingFile(utf8(path))) << utf8(path);
        EXPECT_FALSE(readSharedFile(utf8(path))) << utf8(path);
        EXPECT_EQ(patchSharedFile(utf8(path), ReplaceAt(0, "x")), WriteOutcome::NotOpened);
    }
}

// A norn named like a device must not lead to the device.
TEST_F(SharedFileAccess, DevicesAreNoFiles) {
#ifdef _WIN32
    // Reserved device names must all be refused: bare, in lower case, inside a real folder, and
    // with an extension.
    const std::vector<std::string> devices = {
        "CON", "NUL", "nul", utf8(file.parent_path() / "CON"), utf8(file.parent_path() / "NUL.exp"),
        "COM1"};
#else
    // Devices that exist and can be opened must still not count as files.
    const std::vector<std::string> devices = {"/dev/null", "/dev/zero"};
#endif
    for (const auto& device : devices) {
        EXPECT_FALSE(isExistingFile(device)) << device;
        EXPECT_FALSE(readSharedFile(device)) << device;
        EXPECT_EQ(patchSharedFile(device, ReplaceAt(0, "x")), WriteOutcome::NotOpened) << device;
    }
}

#ifdef _WIN32

TEST_F(SharedFileAccess, FileNamesAreCaseInsensitive) {
    // The same file named with the folder and the file in other case, including the upper-case
    // umlaut.
    const std::string otherCase =
        utf8(folder.path() / fromUtf8("KREAT\xC3\x9CREN") / "the register");
    EXPECT_TRUE(isExistingFile(otherCase));
    EXPECT_TRUE(readSharedFile(otherCase));
}

// Another program's open, such as the game's.
class OtherOpen {
public:
    // Opens an existing file with the given access and share mode; the handle is invalid when
    // Windows refuses the open.
    OtherOpen(const fs::path& file, DWORD access, DWORD share)
        : handle_(CreateFileW(file.wstring().c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherOpen() {
        if (valid()) {
            CloseHandle(handle_);
        }
    }
    OtherOpen(const OtherOpen&) = delete;
    OtherOpen& operator=(const OtherOpen&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// A patch lets others only read: a second opener that wants to write (or
// that would not let the patch write, as this program's own reads) is
// refused, a reader that lets others write may read.
TEST_F(SharedFileAccess, WhileAPatchHoldsTheFileOnlyReadersThatShareWritingMayOpenIt) {
    struct Seen {
        // Each flag starts at the opposite of its expected value, so a callback that never ran
        // fails every check.
        bool ownRead = true, secondPatch = true, writer = true, sharingReader = false;
    } seen;
    EXPECT_EQ(
        patchSharedFile(
            utf8(file),
            [&](std::span<const std::uint8_t>) {
                // These opens run inside the callback, while the outer patch holds the file.
                seen.ownRead = readSharedFile(utf8(file)).has_value();
                seen.secondPatch =
                    patchSharedFile(utf8(file), ReplaceAt(0, "x")) != WriteOutcome::NotOpened;
                seen.writer =
                    OtherOpen(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).valid();
                seen.sharingReader =
                    OtherOpen(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).valid();
                return BytePatch{0, Bytes{'A'}};
            }),
        WriteOutcome::Done);
    EXPECT_FALSE(seen.ownRead);
    EXPECT_FALSE(seen.secondPatch);
    EXPECT_FALSE(seen.writer);
    EXPECT_TRUE(seen.sharingReader);
    // The outer patch still writes its byte after the inner opens have closed.
    EXPECT_EQ(contentOf(file), "A123456789");
}

TEST_F(SharedFileAccess, WhileAnotherProgramReadsReadersMayReadButNotPatch) {
    // A read that does not share writing is what makes the patch's open for writing fail.
    const OtherOpen game(file, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(game.valid());
    EXPECT_TRUE(isExistingFile(utf8(file)));
    EXPECT_TRUE(readSharedFile(utf8(file)));
    EXPECT_EQ(patchSharedFile(utf8(file), ReplaceAt(0, "x")), WriteOutcome::NotOpened);
    EXPECT_EQ(contentOf(file), Content);
}

TEST_F(SharedFileAccess, WhileAnotherProgramWritesNothingIsReadOrPatched) {
    const OtherOpen game(file, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(game.valid());
    EXPECT_TRUE(isExistingFile(utf8(file)));
    // A writer holding the file makes even a read fail, though the file still exists.
    EXPECT_FALSE(readSharedFile(utf8(file)));
    EXPECT_EQ(patchSharedFile(utf8(file), ReplaceAt(0, "x")), WriteOutcome::NotOpened);
}

#endif

} // namespace
} // namespace sippora
