#ifndef _WIN32

#include "platform/native/files/FileSystemCalls.h"
#include "platform/native/files/SharedFileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <variant>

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

// One read of the size the file had when it was opened; a small read after
// it finds the end, and only a file that grew meanwhile makes the buffer grow.
std::optional<Bytes> readToEnd(int fd, std::size_t expectedSize) {
    Bytes content(expectedSize);
    std::size_t used = 0;
    for (;;) {
        std::uint8_t probe[4096];
        const bool full = used == content.size();
        std::uint8_t* into = full ? probe : content.data() + used;
        const std::size_t room = full ? sizeof probe : content.size() - used;
        const ssize_t got = ::read(fd, into, room);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        if (full) { // the file grew
            content.insert(content.end(), probe, probe + got);
            content.resize(content.capacity());
        }
        used += static_cast<std::size_t>(got);
    }
    content.resize(used);
    return content;
}

bool writeAll(FileSystemCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside `path`, removed again unless kept.
class FileBeside {
public:
    explicit FileBeside(const std::string& path) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        name_ = folder + "/." + name + ".sippora-XXXXXX";
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            name_.clear();
        }
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;
    ~FileBeside() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
    void keep() { name_.clear(); }

private:
    std::string name_;
    int fd_ = -1;
};

// Flushes the folder's entries, so that a rename in it survives a crash. Some
// file systems cannot flush a folder: they say so with EINVAL.
bool flushFolderOf(FileSystemCalls& calls, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && (calls.fsync(fd.get()) == 0 || errno == EINVAL);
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

WriteOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch) {
    return patchSharedFile(hostPath, patch, FileSystemCalls::real());
}

WriteOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch,
                             FileSystemCalls& calls) {
    struct stat info {};
    FileDescriptor fd = openRegularFile(hostPath, O_RDWR, info);
    // Root may open a file without write permission for writing; Windows
    // refuses a read-only file to everyone, and so does this program.
    if (!fd.valid() || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        !lockWholeFile(fd.get(), F_WRLCK)) {
        return WriteOutcome::NotOpened;
    }
    const auto content = readToEnd(fd.get(), static_cast<std::size_t>(info.st_size));
    if (!content) {
        return WriteOutcome::NotOpened;
    }
    const PatchDecision decision = DecidePatch(patch, *content);
    if (const auto* outcome = std::get_if<WriteOutcome>(&decision)) {
        return *outcome;
    }
    const BytePatch* change = &std::get<BytePatch>(decision);
    Bytes patched = *content;
    std::copy(change->Replacement.begin(), change->Replacement.end(),
              patched.begin() + static_cast<std::ptrdiff_t>(change->Offset));

    // The whole patched file is written beside the original, flushed, and
    // renamed over it: at every moment the name holds either the old file or
    // the whole new one. A link is replaced where it points.
    char* resolved = ::realpath(hostPath.c_str(), nullptr);
    if (resolved == nullptr) {
        return WriteOutcome::WriteFailed;
    }
    const std::string target = resolved;
    std::free(resolved);
    FileBeside next(target);
    if (next.fd() < 0) {
        return WriteOutcome::WriteFailed;
    }
    // The owner may not be changeable (another user's file in a shared
    // folder); the permissions always are.
    [[maybe_unused]] const int owned = ::fchown(next.fd(), info.st_uid, info.st_gid);
    if (::fchmod(next.fd(), info.st_mode & 07777) != 0 || !writeAll(calls, next.fd(), patched) ||
        calls.fsync(next.fd()) != 0 || !next.close() ||
        calls.rename(next.name().c_str(), target.c_str()) != 0) {
        return WriteOutcome::WriteFailed; // the original is untouched
    }
    next.keep();
    if (!flushFolderOf(calls, target)) {
        return WriteOutcome::WrittenNotConfirmed;
    }
    // Read back what the name now holds.
    const auto written = readSharedFile(target);
    return written && *written == patched ? WriteOutcome::Done : WriteOutcome::WrittenNotConfirmed;
}

} // namespace sippora

#endif
