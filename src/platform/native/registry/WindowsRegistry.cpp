#ifdef _WIN32

#include "platform/native/registry/WindowsRegistry.h"

#include "platform/native/text/WideText.h"

#include <optional>
#include <utility>
#include <windows.h>

namespace sippora {
namespace {

// Closes its key on every way out; empty when the key could not be opened.
class OpenKey {
public:
    OpenKey(HKEY root, const std::wstring& path) {
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key_) !=
            ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }

    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// The value's bytes and type; nothing when it is missing or cannot be read.
std::optional<std::pair<DWORD, std::wstring>> queryValue(HKEY key, const std::wstring& name) {
    DWORD type = 0;
    // The value may grow between asking its size and reading it; ask again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD size = 0;
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        // Whole UTF-16 units; an odd last byte of a damaged value is dropped.
        std::wstring data((size + 1) / sizeof(wchar_t), L'\0');
        DWORD got = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        const LONG result = RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                             reinterpret_cast<LPBYTE>(data.data()), &got);
        if (result == ERROR_SUCCESS) {
            data.resize(got / sizeof(wchar_t));
            return std::pair(type, std::move(data));
        }
        if (result != ERROR_MORE_DATA) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

WindowsRegistry::WindowsRegistry(std::string keyPath) : keyPath_(std::move(keyPath)) {}

bool WindowsRegistry::GameKeyExists() {
    return OpenKey(HKEY_LOCAL_MACHINE, Windows1252ToWide(keyPath_)).get() != nullptr;
}

std::string WindowsRegistry::ReadGameDirectory(std::string_view valueName) {
    const OpenKey key(HKEY_LOCAL_MACHINE, Windows1252ToWide(keyPath_));
    if (key.get() == nullptr) {
        return {};
    }
    auto value = queryValue(key.get(), Windows1252ToWide(valueName));
    if (!value || (value->first != REG_SZ && value->first != REG_EXPAND_SZ)) {
        return {};
    }
    // The stored text may or may not carry its terminator.
    std::wstring& text = value->second;
    if (const auto nul = text.find(L'\0'); nul != std::wstring::npos) {
        text.resize(nul);
    }
    return WideToWindows1252(text);
}

} // namespace sippora

#endif
