#pragma once

#include <cerrno>
#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sippora::testing {

// A one-byte signal from one process to another, for stepping a parent and
// a forked child through a scenario.
class Signal {
public:
    Signal() {
        if (::pipe(fds_) != 0) {
            fds_[0] = fds_[1] = -1;
        }
    }
    ~Signal() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void send() const {
        const char byte = 1;
        [[maybe_unused]] auto written = ::write(fds_[1], &byte, 1);
    }
    // Waits for send(); false when every sender has gone without sending.
    bool wait() const {
        ::close(fds_[1]); // in the waiting process only: so a dead sender ends the wait
        fds_[1] = -1;
        char byte = 0;
        return ::read(fds_[0], &byte, 1) == 1;
    }

private:
    mutable int fds_[2];
};

// A forked child that runs `body` and ends with its result as exit code,
// without running the parent's destructors or atexit handlers.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body) : pid_(::fork()) {
        if (pid_ == 0) {
            ::_exit(body());
        }
    }
    ~ChildProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            exitCode();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void kill() const { ::kill(pid_, SIGKILL); }

    // Waits for the end; the exit code, or -1 when the child was killed.
    int exitCode() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_;
    bool waited_ = false;
};

} // namespace sippora::testing
