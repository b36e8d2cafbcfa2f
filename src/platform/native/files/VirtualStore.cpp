/*
 * Maps a game path to the VirtualStore copy the game would read. The Windows-1252 path becomes
 * UTF-8 and is made absolute. A path on a drive then has its drive swapped for
 * %LOCALAPPDATA%\VirtualStore, and that copy is used only when a file exists there; otherwise the
 * converted path is returned.
 */
#ifdef _WIN32

#include "platform/native/files/VirtualStore.h"

#include "core/text/Windows1252.h"
#include "platform/native/text/WideText.h"

#include <windows.h>

namespace sippora {
namespace {

std::wstring fullPath(const std::wstring& path) {
    // A size of 0 asks for the needed length, terminator included; the second call returns the
    // length without it.
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return {};
    }
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // A result not below size means the buffer was too small, so the path becomes empty.
    full.resize(length < size ? length : 0);
    return full;
}

std::string localAppDataFolder() {
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring folder(size, L'\0');
    // The second call returns the characters without the terminator, which trims the buffer.
    folder.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), size));
    return WideToUtf8(folder);
}

bool isDriveLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

std::string gameFileHostPath(std::string_view windowsPath) {
    return gameFileHostPath(windowsPath, localAppDataFolder());
}

std::string gameFileHostPath(std::string_view windowsPath, const std::string& localAppData) {
    std::string hostPath = Windows1252ToUtf8(windowsPath);
    if (localAppData.empty()) {
        return hostPath;
    }
    // Only a path on a drive ("C:\Program Files (x86)\...") is redirected,
    // to the same path below VirtualStore without its drive.
    const std::wstring full = fullPath(Utf8ToWide(hostPath));
    // UNC or otherwise non-drive paths stay as they are. "C:\Program Files (x86)\G\x.ini" keeps
    // "Program Files (x86)\G\x.ini" after the first three characters.
    if (full.size() < 4 || !isDriveLetter(full[0]) || full[1] != L':' || full[2] != L'\\') {
        return hostPath;
    }
    std::wstring copy = Utf8ToWide(localAppData);
    if (!copy.empty() && copy.back() != L'\\') {
        copy += L'\\';
    }
    copy += L"VirtualStore\\" + full.substr(3);
    // A folder at that place does not count as the copy.
    return isFile(copy) ? WideToUtf8(copy) : hostPath;
}

} // namespace sippora

#endif
