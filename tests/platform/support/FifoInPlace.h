#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sippora::testing {

// A FIFO made at a path, watched while the object lives: a reader that has
// opened it and waits for a writer still after a second is let go (a writer
// opens the other end and closes it at once) and counted. So a test of code
// that must not wait on a FIFO fails instead of hanging.
class FifoInPlace {
public:
    explicit FifoInPlace(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        watch_ = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
                    continue;
                // Opening the write end without waiting succeeds only while a
                // reader has the FIFO open.
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    readerWaited_ = true;
                    ::close(fd);
                }
            }
        });
    }
    FifoInPlace(const FifoInPlace&) = delete;
    FifoInPlace& operator=(const FifoInPlace&) = delete;
    ~FifoInPlace() {
        stop_ = true;
        watch_.join();
        ::unlink(path_.c_str());
    }

    bool made() const { return made_; }
    // Whether some reader was found waiting on the FIFO.
    bool readerWaited() const { return readerWaited_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerWaited_{false};
    std::thread watch_;
};

} // namespace sippora::testing
