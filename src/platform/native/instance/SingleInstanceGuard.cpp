#include "platform/native/instance/SingleInstanceGuard.h"

#ifdef _WIN32

#include "platform/native/text/WideText.h"

#include <windows.h>

namespace sippora {

SingleInstanceGuard::SingleInstanceGuard(std::string_view name) {
    mutexHandle_ = CreateMutexW(nullptr, TRUE, Utf8ToWide(name).c_str());
    anotherCopyRuns_ = mutexHandle_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (mutexHandle_ != nullptr) {
        CloseHandle(mutexHandle_);
    }
}

} // namespace sippora

#else

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sippora {
namespace {

// The folder for the lock file: the user's runtime folder, else a folder of
// our own in /tmp that no other user may have planted (it must be ours, a real
// folder and closed to others). Empty when there is none.
std::string lockDirectory() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        return runtime;
    }
    const std::string directory = "/tmp/sippora-" + std::to_string(::getuid());
    ::mkdir(directory.c_str(), 0700);
    struct stat info {};
    if (::lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return {};
    }
    return directory;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(std::string_view name) {
    const std::string directory = lockDirectory();
    if (directory.empty()) {
        return;
    }
    const std::string path = directory + "/sippora-" + std::string(name) + ".lock";
    // Close-on-exec: a program this copy starts must not inherit the lock.
    lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (lockFd_ < 0) {
        return;
    }
    int result = 0;
    do {
        result = ::flock(lockFd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        anotherCopyRuns_ = errno == EWOULDBLOCK;
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

SingleInstanceGuard::~SingleInstanceGuard() {
    // The file stays: removing it could let a third copy lock a new file
    // while a second still holds the old one.
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

} // namespace sippora

#endif
