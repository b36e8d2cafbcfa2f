#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace sippora {

// Texts for the Windows interfaces' wide (W) calls, converted with named code
// pages only, never with the system's ANSI code page: on a computer set to
// Cyrillic or Japanese the game's Windows-1252 texts stay what they are.

// Host paths (UTF-8) to UTF-16 and back. Invalid UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// The game's texts; characters outside Windows-1252 become '?'.
std::wstring Windows1252ToWide(std::string_view bytes);
std::string WideToWindows1252(std::wstring_view wide);

} // namespace sippora

#endif
