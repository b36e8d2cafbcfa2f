// What every GameFiles does, held against both the installation in memory
// the core and window tests use and the real one over a Wine prefix, so that
// the stand-in cannot drift from the real thing.
#ifndef _WIN32

#include "platform/GameInstallation.h"
#include "platform/native/files/SharedFileAccess.h"
#include "platform/registry/WineRegistry.h"
#include "support/FakeGameFiles.h"
#include "support/ReplacingPatch.h"
#include "support/TempWinePrefix.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sippora {
namespace {
using testing::ReplaceAt;

const std::string MainDirectory = "C:\\Creatures\\";
const std::string RegisterPath = MainDirectory + "The Register";
// 16 bytes, so offsets 14 and 15 are the last two and 16 is one past the end.
const std::string RegisterContent = "0123456789abcdef";

Bytes AsBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The installation in memory.
class InMemory {
public:
    // The fake's registry answers only Main Directory, so any other name reads as empty.
    InMemory() { files_.Registry["Main Directory"] = MainDirectory; }

    GameFiles& files() { return files_; }
    void write(const std::string& windowsPath, const std::string& content) {
        files_.Files[windowsPath] = AsBytes(content);
    }
    void makeReadOnly(const std::string& windowsPath) { files_.ReadOnly.insert(windowsPath); }
    void holdByAnotherWriter(const std::string& windowsPath) { files_.Locked.insert(windowsPath); }

private:
    FakeGameFiles files_;
};

// The real installation: the game's key in the prefix's system.reg, the
// files below drive_c, read and patched through the platform layer.
class OnDisk {
public:
    OnDisk() {
        // The key goes under the 32-bit registry view, with backslashes doubled as a registry file
        // writes them and Main Directory pointing to C:\Creatures\.
        prefix_.writeSystemReg(
            "[Software\\\\Wow6432Node\\\\Millennium Interactive\\\\Creatures\\\\1.0] 1\n"
            "\"Main Directory\"=\"C:\\\\Creatures\\\\\"\n");
    }
    // Closing the held descriptors releases their OFD locks.
    ~OnDisk() {
        for (const int held : held_) {
            ::close(held);
        }
    }
    // Copying is deleted because the destructor closes the descriptors in held_, and a copy would
    // close them twice.
    OnDisk(const OnDisk&) = delete;
    OnDisk& operator=(const OnDisk&) = delete;

    GameFiles& files() { return installation_; }
    void write(const std::string& windowsPath, const std::string& content) {
        prefix_.writeFile(relative(windowsPath), content);
    }
    void makeReadOnly(const std::string& windowsPath) {
        ASSERT_EQ(::chmod(host(windowsPath).c_str(), 0444), 0);
    }
    // An open file description of this process holding an OFD write lock,
    // as another copy of the program in the middle of a patch would.
    void holdByAnotherWriter(const std::string& windowsPath) {
        const int fd = ::open(host(windowsPath).c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        held_.push_back(fd);
        // Zero l_start and l_len lock the whole file. An OFD lock belongs to the open file
        // description, so it also blocks this same process's own later opens, which a classic
        // per-process fcntl lock would not.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    }

private:
    // "C:\Creatures\x" as "drive_c/Creatures/x".
    static std::string relative(const std::string& windowsPath) {
        // This drops the "C:\" prefix and so assumes drive C. For example, "C:\Creatures\The
        // Register" becomes "drive_c/Creatures/The Register".
        std::string path = "drive_c/" + windowsPath.substr(3);
        std::replace(path.begin(), path.end(), '\\', '/');
        return path;
    }
    std::string host(const std::string& windowsPath) const {
        return prefix_.root() + '/' + relative(windowsPath);
    }

    testing::TempWinePrefix prefix_;
    // Members are built in declaration order, and installation_ needs prefix_'s path and root, so
    // prefix_ must stay declared above it.
    GameInstallation installation_{std::make_unique<WineRegistry>(prefix_.path()),
                                   HostPathMapper(prefix_.root())};
    std::vector<int> held_;
};

template <typename Installation> class GameFilesContract : public ::testing::Test {
protected:
    void SetUp() override {
        // Writing the sound file also creates the Sounds folder, which a later test expects to
        // find as a folder, not a file.
        installation.write(RegisterPath, RegisterContent);
        installation.write(MainDirectory + "Sounds\\blib.wav", "RIFF");
    }

    GameFiles& files() { return installation.files(); }

    std::string contentOf(const std::string& windowsPath) {
        const auto bytes = files().ReadFile(windowsPath);
        // "<not read>" compares unequal to any real content, so a failed read shows up in the
        // expectation.
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<not read>";
    }

    // A patch that notes it was called and writes nothing, for a reason of
    // its own that the patch passes on.
    PatchFunction noted() {
        // The patch returns an outcome no write path would produce, so a test can see that
        // PatchFile passes the function's own outcome through.
        return [this](std::span<const std::uint8_t>) {
            patchCalled = true;
            return WriteOutcome::NoRegisterEntry;
        };
    }

    Installation installation;
    bool patchCalled = false;
};

class InstallationNames {
public:
    template <typename T> static std::string GetName(int) {
        // This names each instance of the suite, e.g. GameFilesContract/InMemory.
        return std::is_same_v<T, InMemory> ? "InMemory" : "OnDisk";
    }
};

using Installations = ::testing::Types<InMemory, OnDisk>;
TYPED_TEST_SUITE(GameFilesContract, Installations, InstallationNames);

TYPED_TEST(GameFilesContract, ReadsTheGameKeysValues) {
    EXPECT_TRUE(this->files().GameKeyExists());
    EXPECT_EQ(this->files().ReadGameDirectory("Main Directory"), MainDirectory);
    // A value that is not set reads as an empty string, not as a failure.
    EXPECT_EQ(this->files().ReadGameDirectory("Palette Directory"), "");
}

TYPED_TEST(GameFilesContract, FindsFilesWhateverTheCaseOfThePath) {
    // The drive letter, the folders and the file name all vary in case, and each variant must
    // reach the same file.
    for (const std::string& path : {RegisterPath, std::string("c:\\CREATURES\\the register"),
                                    std::string("C:\\creatures\\The REGISTER")}) {
        EXPECT_TRUE(this->files().FileExists(path)) << path;
        EXPECT_EQ(this->contentOf(path), RegisterContent) << path;
    }
    EXPECT_EQ(this->contentOf(MainDirectory + "sounds\\BLIB.WAV"), "RIFF");
}

TYPED_TEST(GameFilesContract, FoldersAndMissingFilesAreNoFiles) {
    // Album does not exist and Sounds is a folder; neither counts as a file.
    for (const std::string& path : {MainDirectory + "Album", MainDirectory + "Sounds"}) {
        EXPECT_FALSE(this->files().FileExists(path)) << path;
        EXPECT_FALSE(this->files().ReadFile(path)) << path;
        EXPECT_EQ(this->files().PatchFile(path, this->noted()), WriteOutcome::NotOpened) << path;
    }
    EXPECT_FALSE(this->patchCalled);
}

TYPED_TEST(GameFilesContract, PatchWritesInPlaceAndKeepsTheLength) {
    std::string seen;
    const auto outcome =
        this->files().PatchFile(RegisterPath, [&](std::span<const std::uint8_t> content) {
            seen.assign(content.begin(), content.end());
            // Three bytes at offset 4 give "0123WXY789abcdef", as checked two lines below.
            return BytePatch{4, AsBytes("WXY")};
        });
    EXPECT_EQ(outcome, WriteOutcome::Done);
    EXPECT_EQ(seen, RegisterContent);
    EXPECT_EQ(this->contentOf(RegisterPath), "0123WXY789abcdef");
    // Up to the very last byte is allowed.
    EXPECT_EQ(this->files().PatchFile(RegisterPath, ReplaceAt(14, "EF")), WriteOutcome::Done);
    // Offset 14 plus length 2 ends exactly at the file's length of 16.
    EXPECT_EQ(this->contentOf(RegisterPath), "0123WXY789abcdEF");
}

TYPED_TEST(GameFilesContract, PatchesThatChangeNothing) {
    // BeyondTheEnd ends at 17, past 16, and OffsetPastTheEnd starts there. For HugeOffset, offset
    // plus length wraps to 0 in size_t, so a bounds check that only adds them would let it
    // through. An empty replacement changes nothing yet counts as Done.
    const struct {
        const char* label;
        PatchFunction patch;
        WriteOutcome expected;
    } cases[] = {
        {"TheFunctionsOwnOutcome", this->noted(), WriteOutcome::NoRegisterEntry},
        {"EmptyReplacement", ReplaceAt(3, ""), WriteOutcome::Done},
        {"BeyondTheEnd", ReplaceAt(15, "xy"), WriteOutcome::WriteFailed},
        {"OffsetPastTheEnd", ReplaceAt(17, "x"), WriteOutcome::WriteFailed},
        {"HugeOffset", ReplaceAt(static_cast<std::size_t>(-1), "x"), WriteOutcome::WriteFailed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(this->files().PatchFile(RegisterPath, c.patch), c.expected) << c.label;
        // No case may change the file, whatever outcome it reports.
        EXPECT_EQ(this->contentOf(RegisterPath), RegisterContent) << c.label;
    }
}

TYPED_TEST(GameFilesContract, ReadOnlyFileIsReadButNeverPatched) {
    this->installation.makeReadOnly(RegisterPath);
    EXPECT_EQ(this->contentOf(RegisterPath), RegisterContent);
    // Opening for writing fails first, so the patch content never matters.
    EXPECT_EQ(this->files().PatchFile(RegisterPath, ReplaceAt(0, "X")), WriteOutcome::NotOpened);
    EXPECT_EQ(this->files().PatchFile(RegisterPath, this->noted()), WriteOutcome::NotOpened);
    EXPECT_FALSE(this->patchCalled);
    EXPECT_EQ(this->contentOf(RegisterPath), RegisterContent);
}

TYPED_TEST(GameFilesContract, FileHeldByAnotherWriterIsNeitherReadNorPatched) {
    this->installation.holdByAnotherWriter(RegisterPath);
    // The locked file still exists but cannot be read, and the patch function is never called.
    EXPECT_TRUE(this->files().FileExists(RegisterPath));
    EXPECT_FALSE(this->files().ReadFile(RegisterPath));
    EXPECT_EQ(this->files().PatchFile(RegisterPath, this->noted()), WriteOutcome::NotOpened);
    EXPECT_FALSE(this->patchCalled);
}

} // namespace
} // namespace sippora

#endif
