// The tests' entry. Started with "--hold-guard NAME EVENT" it is instead a
// second copy of the program for SingleInstanceGuardWindowsTest: it takes the
// guard NAME, signals the named event and waits until it is killed.

#include "platform/native/instance/SingleInstanceGuard.h"

#include <gtest/gtest.h>
#include <string_view>

#ifdef _WIN32
#include "platform/native/text/WideText.h"

#include <windows.h>
#endif

namespace {

#ifdef _WIN32
int holdGuard(const char* name, const char* eventName) {
    const sippora::SingleInstanceGuard guard(name);
    if (guard.anotherCopyRuns()) {
        return 2;
    }
    HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, sippora::Utf8ToWide(eventName).c_str());
    if (ready == nullptr || !SetEvent(ready)) {
        return 3;
    }
    Sleep(INFINITE);
    return 0;
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    if (argc == 4 && std::string_view(argv[1]) == "--hold-guard") {
        return holdGuard(argv[2], argv[3]);
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
