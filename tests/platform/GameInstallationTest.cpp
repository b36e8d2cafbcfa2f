// The Linux side: OFD locks, file modes and Wine paths. The Windows side is
// tested in native/ (SharedFileAccessTest, VirtualStoreTest).
#ifndef _WIN32

#include "platform/GameInstallation.h"

#include "platform/native/files/SharedFileAccess.h"
#include "platform/registry/WineRegistry.h"
#include "support/ChildProcess.h"
#include "support/ReplacingPatch.h"
#include "support/TempWinePrefix.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sippora {
namespace {

using testing::ChildProcess;
using testing::ReplaceAt;
using testing::Signal;
using testing::TempWinePrefix;

const std::string RegisterPath = "C:\\Creatures\\The Register";
const std::string RegisterContent = "0123456789abcdef";

class GameInstallationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefix.valid());
        prefix.writeSystemReg(
            "[Software\\\\Wow6432Node\\\\Millennium Interactive\\\\Creatures\\\\1.0] 1\n"
            "\"Main Directory\"=\"C:\\\\Creatures\\\\\"\n");
        prefix.writeFile("drive_c/CREATURES/THE REGISTER", RegisterContent);
        prefix.writeFile("drive_c/CREATURES/Sounds/x.wav", "");
    }

    std::string hostPath(const std::string& relative) const {
        return prefix.root() + "/drive_c/" + relative;
    }

    void makeReadOnly(const std::string& relative) const {
        ASSERT_EQ(::chmod(hostPath(relative).c_str(), 0444), 0);
    }

    std::string contentOf(const std::string& windowsPath) {
        const auto bytes = installation.ReadFile(windowsPath);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<not read>";
    }

    TempWinePrefix prefix;
    GameInstallation installation{std::make_unique<WineRegistry>(prefix.path()),
                                  HostPathMapper(prefix.root())};
};

// What every installation does (the Windows paths, patches and their
// refusals) is held in GameFilesContractTest; here what only the real one
// meets: special files and other processes.

TEST_F(GameInstallationFiles, FifoIsNotAFileAndDoesNotBlock) {
    ASSERT_EQ(::mkfifo(hostPath("CREATURES/Album").c_str(), 0644), 0);
    EXPECT_FALSE(installation.FileExists("C:\\Creatures\\Album"));
    EXPECT_FALSE(installation.ReadFile("C:\\Creatures\\Album"));
    EXPECT_EQ(installation.PatchFile("C:\\Creatures\\Album", ReplaceAt(0, "x")),
              WriteOutcome::NotOpened);
}

// Another process holds a lock on the register while this one reads or
// patches it: the share rules of Windows, through locks every copy of the
// program and every lock-aware tool sees.
TEST_F(GameInstallationFiles, LocksOfAnotherProcess) {
    const struct {
        const char* label;
        int command; // F_OFD_SETLK, or F_SETLK for a classic POSIX lock
        short type;
        bool readAllowed;
        bool patchAllowed;
    } cases[] = {
        {"Reader", F_OFD_SETLK, F_RDLCK, true, false},
        {"Writer", F_OFD_SETLK, F_WRLCK, false, false},
        {"ClassicPosixReader", F_SETLK, F_RDLCK, true, false},
        {"ClassicPosixWriter", F_SETLK, F_WRLCK, false, false},
    };
    const std::string path = hostPath("CREATURES/THE REGISTER");
    for (const auto& c : cases) {
        Signal locked;
        Signal release;
        ChildProcess holder([&] {
            const int fd = ::open(path.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = c.type;
            lock.l_whence = SEEK_SET;
            if (fd < 0 || ::fcntl(fd, c.command, &lock) != 0) {
                return 1;
            }
            locked.send();
            release.wait();
            return 0;
        });
        ASSERT_TRUE(holder.started());
        ASSERT_TRUE(locked.wait()) << c.label;
        EXPECT_EQ(installation.ReadFile(RegisterPath).has_value(), c.readAllowed) << c.label;
        EXPECT_EQ(installation.PatchFile(RegisterPath, ReplaceAt(0, "X")),
                  c.patchAllowed ? WriteOutcome::Done : WriteOutcome::NotOpened)
            << c.label;
        release.send();
        EXPECT_EQ(holder.exitCode(), 0) << c.label;
        // Once the holder is gone the file is free again.
        EXPECT_EQ(contentOf(RegisterPath), RegisterContent) << c.label;
    }
}

// One process patches, holding the file for the whole read-patch-write,
// while another tries to read and patch; afterwards the other sees the bytes.
TEST_F(GameInstallationFiles, PatchHoldsOthersOffUntilItIsDone) {
    Signal insidePatch;
    Signal finish;
    ChildProcess patcher([&] {
        GameInstallation own(std::make_unique<WineRegistry>(prefix.path()),
                             HostPathMapper(prefix.root()));
        const auto outcome = own.PatchFile(RegisterPath, [&](std::span<const std::uint8_t>) {
            insidePatch.send();
            finish.wait();
            return BytePatch{0, Bytes{'Z'}};
        });
        return outcome == WriteOutcome::Done ? 0 : 1;
    });
    ASSERT_TRUE(patcher.started());
    ASSERT_TRUE(insidePatch.wait());
    EXPECT_FALSE(installation.ReadFile(RegisterPath));
    EXPECT_EQ(installation.PatchFile(RegisterPath, ReplaceAt(1, "Y")), WriteOutcome::NotOpened);
    finish.send();
    EXPECT_EQ(patcher.exitCode(), 0);
    EXPECT_EQ(contentOf(RegisterPath), "Z123456789abcdef");
}

TEST_F(GameInstallationFiles, KilledHolderLeavesNoLock) {
    Signal locked;
    Signal never;
    ChildProcess holder([&] {
        GameInstallation own(std::make_unique<WineRegistry>(prefix.path()),
                             HostPathMapper(prefix.root()));
        own.PatchFile(RegisterPath, [&](std::span<const std::uint8_t>) {
            locked.send();
            never.wait();
            return WriteOutcome::Done;
        });
        return 0;
    });
    ASSERT_TRUE(holder.started());
    ASSERT_TRUE(locked.wait());
    EXPECT_FALSE(installation.ReadFile(RegisterPath));
    holder.kill();
    EXPECT_EQ(holder.exitCode(), -1);
    EXPECT_EQ(contentOf(RegisterPath), RegisterContent);
}

} // namespace
} // namespace sippora

#endif
