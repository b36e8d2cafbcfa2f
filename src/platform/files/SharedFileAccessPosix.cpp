#ifndef _WIN32

#include "platform/files/SharedFileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sippora {
namespace {

// Closes its descriptor on every way out; the OFD lock goes with it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

    // Closes now and tells whether the close succeeded; on some file systems
    // a deferred write error is reported only here.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// O_NONBLOCK only so that opening a FIFO cannot hang; regular files ignore it.
FileDescriptor openRegularFile(const std::string& path, int access, struct stat& info) {
    FileDescriptor fd(::open(path.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileDescriptor(-1);
    }
    return fd;
}

// A non-waiting lock on the whole file, held by this open file description.
bool lockWholeFile(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however the file grows
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        return true;
    }
    // Only a conflicting lock refuses the file; a file system or kernel that
    // cannot lock leaves it unguarded.
    return errno != EAGAIN && errno != EACCES;
}

std::optional<Bytes> readToEnd(int fd, std::size_t expectedSize) {
    Bytes content(expectedSize);
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            content.resize(content.size() + 64 * 1024); // the file grew
        }
        const ssize_t got = ::read(fd, content.data() + used, content.size() - used);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    content.resize(used);
    return content;
}

bool writeAllAt(int fd, std::span<const std::uint8_t> bytes, std::size_t offset) {
    while (!bytes.empty()) {
        const ssize_t written =
            ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool isExistingFile(const std::string& hostPath) {
    struct stat info {};
    return ::stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<Bytes> readSharedFile(const std::string& hostPath) {
    struct stat info {};
    FileDescriptor fd = openRegularFile(hostPath, O_RDONLY, info);
    if (!fd.valid() || !lockWholeFile(fd.get(), F_RDLCK)) {
        return std::nullopt;
    }
    return readToEnd(fd.get(), static_cast<std::size_t>(info.st_size));
}

PatchOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch) {
    struct stat info {};
    FileDescriptor fd = openRegularFile(hostPath, O_RDWR, info);
    // Root may open a file without write permission for writing; Windows
    // refuses a read-only file to everyone, and so does this program.
    if (!fd.valid() || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        !lockWholeFile(fd.get(), F_WRLCK)) {
        return PatchOutcome::NotOpened;
    }
    const auto content = readToEnd(fd.get(), static_cast<std::size_t>(info.st_size));
    if (!content) {
        return PatchOutcome::NotOpened;
    }
    const auto change = patch(*content);
    if (!change || change->Replacement.empty()) {
        return PatchOutcome::NothingWritten;
    }
    if (change->Offset > content->size() ||
        change->Replacement.size() > content->size() - change->Offset) {
        return PatchOutcome::WriteFailed;
    }
    if (!writeAllAt(fd.get(), change->Replacement, change->Offset) || ::fsync(fd.get()) != 0 ||
        !fd.close()) {
        return PatchOutcome::WriteFailed;
    }
    return PatchOutcome::Written;
}

} // namespace sippora

#endif
