/*
 * Windows side of the shared-file functions. Files are opened by CreateFileA with read-only
 * sharing and read whole into a buffer. A patch writes its replacement over bytes already in the
 * file and then flushes. FileHandle closes each handle whichever way a function returns.
 */
#ifdef _WIN32

#include "platform/files/SharedFileAccess.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <algorithm>
#include <windows.h>

namespace sippora {
namespace {

// Closes its handle on every way out.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (valid()) {
            CloseHandle(handle_);
        }
    }

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// An existing disk file, opened so that others may only read it meanwhile.
FileHandle openExisting(const std::string& path, DWORD access) {
    FileHandle file(CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    // GetFileType refuses pipes, consoles and other non-disk handles; the handle opened here
    // closes when file goes out of scope.
    if (file.valid() && GetFileType(file.get()) != FILE_TYPE_DISK) {
        return FileHandle(INVALID_HANDLE_VALUE);
    }
    return file;
}

std::optional<Bytes> readToEnd(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        return std::nullopt;
    }
    // The buffer starts at the reported size and grows in 64 KiB steps. A 100-byte file reads 100
    // bytes, grows to 65636, meets end of file and is trimmed back to 100.
    Bytes content(static_cast<std::size_t>(size.QuadPart));
    std::size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            content.resize(content.size() + 64 * 1024); // the file grew
        }
        DWORD got = 0;
        // ReadFile takes a DWORD count, so a single read asks for at most 1 GiB.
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

} // namespace

bool isExistingFile(const std::string& hostPath) {
    const DWORD attributes = GetFileAttributesA(hostPath.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<Bytes> readSharedFile(const std::string& hostPath) {
    FileHandle file = openExisting(hostPath, GENERIC_READ);
    if (!file.valid()) {
        return std::nullopt;
    }
    return readToEnd(file.get());
}

PatchOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch) {
    FileHandle file = openExisting(hostPath, GENERIC_READ | GENERIC_WRITE);
    if (!file.valid()) {
        return PatchOutcome::NotOpened;
    }
    const auto content = readToEnd(file.get());
    if (!content) {
        return PatchOutcome::NotOpened;
    }
    const auto change = patch(*content);
    if (!change || change->Replacement.empty()) {
        return PatchOutcome::NothingWritten;
    }
    // Written as a subtraction so that Offset plus size cannot overflow. With 10 bytes, offset 8
    // and 3 replacement bytes, 3 exceeds 2 and nothing is written, so a patch never grows the
    // file.
    if (change->Offset > content->size() ||
        change->Replacement.size() > content->size() - change->Offset) {
        return PatchOutcome::WriteFailed;
    }
    LARGE_INTEGER offset{};
    offset.QuadPart = static_cast<LONGLONG>(change->Offset);
    // readToEnd left the file pointer at the end, so it must be moved back to the offset before
    // writing.
    if (!SetFilePointerEx(file.get(), offset, nullptr, FILE_BEGIN)) {
        return PatchOutcome::WriteFailed;
    }
    std::size_t done = 0;
    while (done < change->Replacement.size()) {
        DWORD written = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(change->Replacement.size() - done, 1u << 30));
        if (!WriteFile(file.get(), change->Replacement.data() + done, chunk, &written, nullptr) ||
            written == 0) {
            return PatchOutcome::WriteFailed;
        }
        done += written;
    }
    if (!FlushFileBuffers(file.get())) {
        return PatchOutcome::WriteFailed;
    }
    return PatchOutcome::Written;
}

} // namespace sippora

#endif
