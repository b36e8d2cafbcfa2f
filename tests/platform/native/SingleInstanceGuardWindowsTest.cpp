/*
 * Checks SingleInstanceGuard across processes on Windows: a guard made with a name reports through
 * anotherCopyRuns whether another guard of that name is held. GuardHolder starts this test
 * executable again with --hold-guard, and main.cpp answers that by taking the guard and setting a
 * named event. holding() waits for that event before the test looks, and kill() ends the holder by
 * force to show that a killed process's guard is gone.
 */
#ifdef _WIN32

#include "platform/native/instance/SingleInstanceGuard.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace sippora {
namespace {

// A second copy of the test program (see main.cpp) holding the guard `name`
// until it is killed.
class GuardHolder {
public:
    explicit GuardHolder(const std::string& name) {
        // The child opens the event by this name, which carries this process's id.
        const std::wstring eventName =
            L"sippora-test-ready-" + std::to_wstring(GetCurrentProcessId());
        // A manual-reset event, unset at first.
        ready_ = CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
        wchar_t program[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        // The guard name is widened byte by byte, so only ASCII names reach the child intact.
        std::wstring commandLine = L"\"" + std::wstring(program) + L"\" --hold-guard " +
                                   std::wstring(name.begin(), name.end()) + L" " + eventName;
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        started_ = CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_);
    }
    ~GuardHolder() {
        if (started_) {
            TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        CloseHandle(ready_);
    }
    GuardHolder(const GuardHolder&) = delete;
    GuardHolder& operator=(const GuardHolder&) = delete;

    // True once the holder has the guard (within ten seconds).
    bool holding() const {
        if (!started_) {
            return false;
        }
        const HANDLE waitFor[] = {ready_, process_.hProcess};
        // Waiting on the process as well ends the wait early if the holder exits without
        // signalling; only the event, at index 0, counts as holding.
        return WaitForMultipleObjects(2, waitFor, FALSE, 10000) == WAIT_OBJECT_0;
    }

    // Kills the holder, as the task manager would, and waits until it is gone.
    bool kill() const {
        // Waiting for the process to end comes before the test checks that the guard is gone.
        return TerminateProcess(process_.hProcess, 9) &&
               WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
    }

private:
    HANDLE ready_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

std::string uniqueName(const char* base) {
    // Adding the process id keeps names apart from those of another test run.
    return std::string(base) + "-" + std::to_string(GetCurrentProcessId());
}

TEST(SingleInstanceGuardWindows, SecondProcessSeesTheGuardUntilItsHolderIsKilled) {
    const std::string name = uniqueName("Norn");
    EXPECT_FALSE(SingleInstanceGuard(name).anotherCopyRuns());
    GuardHolder holder(name);
    ASSERT_TRUE(holder.holding());
    EXPECT_TRUE(SingleInstanceGuard(name).anotherCopyRuns());
    // A guard of another name is not affected.
    EXPECT_FALSE(SingleInstanceGuard(uniqueName("Other")).anotherCopyRuns());
    ASSERT_TRUE(holder.kill());
    EXPECT_FALSE(SingleInstanceGuard(name).anotherCopyRuns());
}

TEST(SingleInstanceGuardWindows, AGuardHeldHereIsSeenUntilItEnds) {
    const std::string name = uniqueName("Norn");
    {
        const SingleInstanceGuard first(name);
        EXPECT_FALSE(first.anotherCopyRuns());
        // Within one process a second guard of the same name also sees the first.
        EXPECT_TRUE(SingleInstanceGuard(name).anotherCopyRuns());
    }
    EXPECT_FALSE(SingleInstanceGuard(name).anotherCopyRuns());
}

} // namespace
} // namespace sippora

#endif
