/*
 * Converts Windows-1252 bytes to and from UTF-8 and UTF-16 through Unicode code points. Only the
 * bytes 0x80..0x9F need the table; every other byte is its own code point. Going back, a code
 * point that no byte stands for becomes '?'.
 */
#include "core/text/Windows1252.h"

#include <array>
#include <cstdint>

namespace sippora {
namespace {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page is
// identical to Latin-1.
constexpr std::array<char32_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes; its only caller here passes code points below 0x10000, so no
// four-byte form is needed.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ASCII and 0xA0..0xFF return as they are; the rest go through a linear search of the 32 table
// entries, which include the five undefined control values, so those round-trip too. For example,
// 0x20AC gives byte 0x80.
char ToWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // A guess at the growth from two-byte forms; the string grows past it if needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? HighControlBlock[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        // The lead byte sets how many continuation bytes follow: 110xxxxx one, 1110xxxx two,
        // 11110xxx three; a stray continuation byte or 0xF8 and above gives -1.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x06 ? 1
                          : (lead >> 4) == 0x0E ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The added (extra == 0) keeps this test from ever rejecting an ASCII byte. A truncated
        // sequence fails it: with size 5, i = 4 and extra = 1, 5 >= 5 gives '?'.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size() + (extra == 0)) {
            out += '?';
            ++i;
            continue;
        }
        // The lead's payload bits: 0x1F for two-byte leads, 0x0F for three, 0x07 for four.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Only the lead is skipped, so the bytes after it are read again from the start, each
        // stray continuation byte giving its own '?'.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        // Code points from four-byte forms are above 0xFF and in no table entry, so they become
        // '?'.
        out += ToWindows1252(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::u16string Windows1252ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        // One unit per byte, as every table value is below 0x10000.
        out += static_cast<char16_t>(b >= 0x80 && b <= 0x9F ? HighControlBlock[b - 0x80] : b);
    }
    return out;
}

std::string Utf16ToWindows1252(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // A surrogate pair is one character, outside the code page either way.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // This moves to the low surrogate, but the high surrogate is converted, giving one '?'
            // for the pair.
            ++i;
        }
        out += ToWindows1252(unit);
    }
    return out;
}

// Bytes 0x80 and above fall outside 'a'..'z' whether char is signed or not, so they stay
// unchanged.
std::string UpperAsciiLetters(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

} // namespace sippora
