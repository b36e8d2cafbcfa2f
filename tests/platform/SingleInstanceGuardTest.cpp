// The Linux side: the lock file. The Windows mutex is tested in
// native/SingleInstanceGuardWindowsTest.
#ifndef _WIN32

#include "platform/native/instance/SingleInstanceGuard.h"

#include "support/ChildProcess.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QTemporaryDir>

namespace sippora {
namespace {

using testing::ChildProcess;
using testing::Signal;

// Points the guard's lock folder at a fresh temporary folder, so the tests
// neither see nor disturb a copy of the program the user runs.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            previous = old;
        }
        ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        if (previous) {
            ::setenv("XDG_RUNTIME_DIR", previous->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

    // Whether a guard made in a new process finds another copy running:
    // 1 when it does, 0 when not.
    static int guardInChild() {
        ChildProcess child([] { return SingleInstanceGuard("Norn").anotherCopyRuns() ? 1 : 0; });
        return child.exitCode();
    }

    QTemporaryDir runtime;
    std::optional<std::string> previous;
};

TEST_F(SingleInstance, SecondCopyIsDetectedUntilTheFirstEnds) {
    EXPECT_EQ(guardInChild(), 0);
    {
        SingleInstanceGuard first("Norn");
        EXPECT_FALSE(first.anotherCopyRuns());
        EXPECT_EQ(guardInChild(), 1);
        EXPECT_TRUE(QDir(runtime.path()).exists(QStringLiteral("sippora-Norn.lock")));
    }
    EXPECT_EQ(guardInChild(), 0);
}

TEST_F(SingleInstance, OtherNamesDoNotCollide) {
    SingleInstanceGuard first("Norn");
    ChildProcess child([] { return SingleInstanceGuard("Other").anotherCopyRuns() ? 1 : 0; });
    EXPECT_EQ(child.exitCode(), 0);
}

TEST_F(SingleInstance, KilledHolderReleasesTheGuard) {
    Signal holding;
    Signal never;
    ChildProcess holder([&] {
        SingleInstanceGuard guard("Norn");
        if (guard.anotherCopyRuns()) {
            return 1;
        }
        holding.send();
        never.wait();
        return 0;
    });
    ASSERT_TRUE(holding.wait());
    EXPECT_TRUE(SingleInstanceGuard("Norn").anotherCopyRuns());
    holder.kill();
    EXPECT_EQ(holder.exitCode(), -1);
    EXPECT_FALSE(SingleInstanceGuard("Norn").anotherCopyRuns());
}

TEST_F(SingleInstance, WithoutRuntimeFolderAPrivateFolderInTmpServes) {
    ::unsetenv("XDG_RUNTIME_DIR");
    // A name no real copy uses, since /tmp is shared with the user's session.
    const std::string name = "test-" + std::to_string(::getpid());
    {
        SingleInstanceGuard first(name);
        EXPECT_FALSE(first.anotherCopyRuns());
        ChildProcess child([&] { return SingleInstanceGuard(name).anotherCopyRuns() ? 1 : 0; });
        EXPECT_EQ(child.exitCode(), 1);
    }
    const std::string file =
        "/tmp/sippora-" + std::to_string(::getuid()) + "/sippora-" + name + ".lock";
    EXPECT_EQ(::unlink(file.c_str()), 0);
}

TEST_F(SingleInstance, UnusableRuntimeFolderDoesNotBlockTheStart) {
    ::setenv("XDG_RUNTIME_DIR", "/nonexistent/runtime", 1);
    SingleInstanceGuard first("Norn");
    EXPECT_FALSE(first.anotherCopyRuns());
}

} // namespace
} // namespace sippora

#endif
