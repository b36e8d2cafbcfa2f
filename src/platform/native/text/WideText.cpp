/*
 * Converts text for the Windows wide calls. UTF-8 goes through CP_UTF8, where each direction
 * measures the result with a first call and fills a buffer of that size with a second.
 * Windows-1252 goes through the core converters' UTF-16, copied into wchar_t, which is 16 bits on
 * Windows.
 */
#ifdef _WIN32

#include "platform/native/text/WideText.h"

#include "core/text/Windows1252.h"

#include <windows.h>

namespace sippora {

std::wstring Utf8ToWide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
    return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::wstring Windows1252ToWide(std::string_view bytes) {
    const std::u16string utf16 = Windows1252ToUtf16(bytes);
    // Each UTF-16 unit becomes one wchar_t unchanged.
    return std::wstring(utf16.begin(), utf16.end());
}

std::string WideToWindows1252(std::wstring_view wide) {
    return Utf16ToWindows1252(std::u16string(wide.begin(), wide.end()));
}

} // namespace sippora

#endif
