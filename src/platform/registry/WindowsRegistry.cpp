#ifdef _WIN32

#include "platform/registry/WindowsRegistry.h"

#include "platform/registry/GameRegistryKey.h"

#include <windows.h>

namespace sippora {
namespace {

// Opens the game's key for reading without creating it; nullptr when missing.
HKEY openGameKey() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, GameKeyPath, 0, KEY_READ | KEY_WOW64_32KEY, &key) !=
        ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

} // namespace

bool WindowsRegistry::GameKeyExists() {
    HKEY key = openGameKey();
    if (key == nullptr) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

std::string WindowsRegistry::ReadGameDirectory(std::string_view valueName) {
    HKEY key = openGameKey();
    if (key == nullptr) {
        return {};
    }
    const std::string name(valueName);
    std::string data;
    DWORD type = 0;
    bool read = false;
    // The value may grow between asking its size and reading it; ask again.
    for (int attempt = 0; attempt < 3 && !read; ++attempt) {
        DWORD size = 0;
        if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
            break;
        }
        data.resize(size);
        const LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type,
                                             reinterpret_cast<LPBYTE>(data.data()), &size);
        if (result == ERROR_SUCCESS) {
            data.resize(size);
            read = true;
        } else if (result != ERROR_MORE_DATA) {
            break;
        }
    }
    RegCloseKey(key);
    if (!read || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return {};
    }
    // The stored text may or may not carry its terminator.
    if (const auto nul = data.find('\0'); nul != std::string::npos) {
        data.resize(nul);
    }
    return data;
}

} // namespace sippora

#endif
