#pragma once

#include <string>
#include <string_view>

namespace sippora {

// Tells whether another copy of the program runs, through a system-wide
// object named `name` that this copy holds from construction to destruction
// and that the system releases when the process ends in any way, so a copy
// that crashed or was killed never leaves it behind.
//
// Windows: the named mutex (CreateMutexW; ERROR_ALREADY_EXISTS means another
// copy). Linux: an exclusive flock on the file "sippora-<name>.lock" in
// $XDG_RUNTIME_DIR, or in /tmp/sippora-<uid> (private to the user) when that
// is not set; per user, like the mutex per session.
//
// When the object cannot be made at all (no writable runtime folder), no
// other copy is assumed: the guard only serves to detect a second copy, and
// must not keep the program from starting.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(std::string_view name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when another copy held the object when this one was made.
    bool anotherCopyRuns() const { return anotherCopyRuns_; }

private:
    bool anotherCopyRuns_ = false;
#ifdef _WIN32
    void* mutexHandle_ = nullptr;
#else
    int lockFd_ = -1;
#endif
};

} // namespace sippora
