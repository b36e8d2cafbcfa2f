#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sippora {

// A colour as Windows keeps it (COLORREF): red in the low byte, then green,
// then blue. The high byte is 0 for every colour a well-formed palette gives.
using ColorRef = std::uint32_t;

constexpr std::uint8_t RedOf(ColorRef color) {
    return static_cast<std::uint8_t>(color);
}
constexpr std::uint8_t GreenOf(ColorRef color) {
    return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t BlueOf(ColorRef color) {
    return static_cast<std::uint8_t>(color >> 16);
}

inline constexpr std::size_t PaletteEntries = 256;
// palette.dta: one red, green and blue byte (each 0..63) per entry, in index
// order. Bytes after these are not part of the palette.
inline constexpr std::size_t PaletteFileSize = PaletteEntries * 3;

// The game's colours, indexed by the bytes of a photo. All black until loaded.
struct Palette {
    std::array<ColorRef, PaletteEntries> Colors{};

    ColorRef operator[](std::uint8_t index) const { return Colors[index]; }
};

// The colour of one palette.dta entry: each 6-bit intensity times four, so
// 0..63 becomes 0..252. The three terms are added rather than masked, so a
// byte above 63 carries into the next channel; the game's files never hold
// one, and a damaged file gives the same colours as in the game's own tools.
constexpr ColorRef PaletteColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ColorRef{red} * 4 + ColorRef{green} * 4 * 256 + ColorRef{blue} * 4 * 65536;
}

struct PaletteLoad {
    // Entries 0..EntriesRead-1 were replaced; the others kept their colours.
    std::size_t EntriesRead = 0;

    bool complete() const { return EntriesRead == PaletteEntries; }
};

// Fills `palette` from the content of palette.dta. A file shorter than
// PaletteFileSize replaces only the entries it holds completely; the result
// tells how many that were.
PaletteLoad LoadPalette(std::span<const std::uint8_t> bytes, Palette& palette);

} // namespace sippora
