#pragma once

#include <string>
#include <string_view>

namespace sippora {

// The game's texts are Windows-1252 bytes. They stay so in the core and are
// converted only where they are shown (to UTF-8) or where a program text goes
// into a game file (back to Windows-1252).

// Every byte has a character; the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same value, so the conversion is lossless in both directions.
std::string Windows1252ToUtf8(std::string_view bytes);

// Characters outside Windows-1252 (and invalid UTF-8) become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

// The same conversions to and from UTF-16, for the Windows interfaces' wide
// calls. A lone surrogate, like any character outside the code page, becomes
// '?'.
std::u16string Windows1252ToUtf16(std::string_view bytes);
std::string Utf16ToWindows1252(std::u16string_view utf16);

// Only the letters a-z turned to A-Z; every other byte unchanged.
std::string UpperAsciiLetters(std::string_view text);

} // namespace sippora
