#ifdef _WIN32

#include "platform/native/files/SharedFileAccess.h"
#include "platform/native/text/WideText.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <algorithm>
#include <utility>
#include <variant>
#include <windows.h>

namespace sippora {
namespace {

// Closes its handle on every way out.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle() {
        if (valid()) {
            CloseHandle(handle_);
        }
    }

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The open object's attributes when it is a file on a disk: not a folder, and
// not a device such as CON, NUL or COM1 (names that mean the device in every
// folder, also with an extension).
std::optional<DWORD> diskFileAttributes(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return info.dwFileAttributes;
}

// An existing disk file, opened so that others may only read it meanwhile,
// with its attributes.
FileHandle openExisting(const std::string& path, DWORD access, DWORD& attributes) {
    FileHandle file(CreateFileW(Utf8ToWide(path).c_str(), access, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return file;
    }
    const auto found = diskFileAttributes(file.get());
    if (!found) {
        return FileHandle();
    }
    attributes = *found;
    return file;
}

std::optional<Bytes> readToEnd(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        return std::nullopt;
    }
    Bytes content(static_cast<std::size_t>(size.QuadPart));
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            content.resize(content.size() + 64 * 1024); // the file grew
        }
        DWORD got = 0;
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(content.size() - used, 1u << 30));
        if (!::ReadFile(file, content.data() + used, wanted, &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        used += got;
    }
    content.resize(used);
    return content;
}

bool seekTo(HANDLE file, std::size_t offset) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

// Writes all of bytes at offset; false when the system took fewer.
bool writeAt(HANDLE file, std::size_t offset, const Bytes& bytes) {
    if (!seekTo(file, offset)) {
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Fills bytes from offset on; false when the file has fewer.
bool readAt(HANDLE file, std::size_t offset, Bytes& bytes) {
    if (!seekTo(file, offset)) {
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!::ReadFile(file, bytes.data() + done, chunk, &got, nullptr) || got == 0) {
            return false;
        }
        done += got;
    }
    return true;
}

} // namespace

bool isExistingFile(const std::string& hostPath) {
    // Opened for no access at all, which neither disturbs nor is refused by
    // another program's share mode; a folder opens only with backup semantics.
    const FileHandle file(CreateFileW(Utf8ToWide(hostPath).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file.valid() && diskFileAttributes(file.get()).has_value();
}

std::optional<Bytes> readSharedFile(const std::string& hostPath) {
    DWORD attributes = 0;
    FileHandle file = openExisting(hostPath, GENERIC_READ, attributes);
    if (!file.valid()) {
        return std::nullopt;
    }
    return readToEnd(file.get());
}

WriteOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch) {
    DWORD attributes = 0;
    FileHandle file = openExisting(hostPath, GENERIC_READ | GENERIC_WRITE, attributes);
    // Rights that pass over the read-only attribute (an administrator's
    // backup rights, Wine run by root) do not make the file writable for
    // this program: the player marked it so.
    if (!file.valid() || (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return WriteOutcome::NotOpened;
    }
    const auto content = readToEnd(file.get());
    if (!content) {
        return WriteOutcome::NotOpened;
    }
    const PatchDecision decision = DecidePatch(patch, *content);
    if (const auto* outcome = std::get_if<WriteOutcome>(&decision)) {
        return *outcome;
    }
    const BytePatch* change = &std::get<BytePatch>(decision);
    const auto at = content->begin() + static_cast<std::ptrdiff_t>(change->Offset);
    const Bytes old(at, at + static_cast<std::ptrdiff_t>(change->Replacement.size()));
    if (!writeAt(file.get(), change->Offset, change->Replacement)) {
        // Part of it may be on disk: the old bytes go back. Should even that
        // fail, the file holds a mixture, which no other answer describes
        // better than a failed write.
        writeAt(file.get(), change->Offset, old);
        FlushFileBuffers(file.get());
        return WriteOutcome::WriteFailed;
    }
    // All the new bytes were handed to the system: from here on the file is
    // the new one, whether or not the disk confirms it.
    if (!FlushFileBuffers(file.get())) {
        return WriteOutcome::WrittenNotConfirmed;
    }
    Bytes readBack(change->Replacement.size());
    if (!readAt(file.get(), change->Offset, readBack) || readBack != change->Replacement) {
        return WriteOutcome::WrittenNotConfirmed;
    }
    return WriteOutcome::Done;
}

} // namespace sippora

#endif
