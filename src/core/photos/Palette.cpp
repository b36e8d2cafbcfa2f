/*
 * Fills a palette from palette.dta bytes, turning each three-byte entry into a colour and
 * reporting how many entries it replaced.
 */
#include "core/photos/Palette.h"

#include <algorithm>

namespace sippora {

PaletteLoad LoadPalette(std::span<const std::uint8_t> bytes, Palette& palette) {
    PaletteLoad load;
    // Only whole entries count: 767 bytes give 255 entries, and bytes beyond the first 768 are
    // ignored.
    load.EntriesRead = std::min(bytes.size() / 3, PaletteEntries);
    for (std::size_t i = 0; i < load.EntriesRead; ++i) {
        palette.Colors[i] = PaletteColor(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
    }
    return load;
}

} // namespace sippora
