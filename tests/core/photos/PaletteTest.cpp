/*
 * Checks PaletteColor, which scales three channels by four and packs them into a ColorRef. It also
 * checks the channel readers and LoadPalette, which reads 3-byte entries from a palette file into
 * a Palette and reports how many it read.
 */
#include "core/photos/Palette.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sippora {
namespace {

struct ColorCase {
    const char* label;
    std::uint8_t red, green, blue;
    ColorRef expected;
};

class PaletteColorCase : public ::testing::TestWithParam<ColorCase> {};

TEST_P(PaletteColorCase, ScalesEachChannelByFourAndAdds) {
    const auto& c = GetParam();
    EXPECT_EQ(PaletteColor(c.red, c.green, c.blue), c.expected);
}

// Each channel is multiplied by four and placed in byte 0, 1 or 2, red lowest: 63 gives 252, which
// is 64512 as green and 16515072 as blue. Values above 63 overflow into the next byte: red 64
// gives 256, and 255 gives 1020 in each channel, which sums to 0x03FFFFFC.
INSTANTIATE_TEST_SUITE_P(
    Entries, PaletteColorCase,
    ::testing::Values(ColorCase{"Black", 0, 0, 0, 0}, ColorCase{"PureRed", 63, 0, 0, 252},
                      ColorCase{"PureGreen", 0, 63, 0, 64512},
                      ColorCase{"PureBlue", 0, 0, 63, 16515072},
                      ColorCase{"White", 63, 63, 63, 0x00FCFCFC},
                      ColorCase{"RedAbove63CarriesIntoGreen", 64, 0, 0, 0x00000100},
                      ColorCase{"AllBytes255CarryIntoTheHighByte", 255, 255, 255, 0x03FFFFFC}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Palette, ChannelsOfAColorRef) {
    const ColorRef color = PaletteColor(1, 2, 3);
    // The readers return the scaled values, four times what PaletteColor was given.
    EXPECT_EQ(RedOf(color), 4);
    EXPECT_EQ(GreenOf(color), 8);
    EXPECT_EQ(BlueOf(color), 12);
}

std::vector<std::uint8_t> PaletteFile(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Bytes cycle through 0 to 63, so no channel carries into its neighbour.
        bytes[i] = static_cast<std::uint8_t>(i % 64);
    }
    return bytes;
}

Palette Marked() {
    Palette palette;
    // Every entry starts at a marker value, so entries that LoadPalette leaves alone can be told
    // from loaded ones.
    palette.Colors.fill(0xDEADBEEF);
    return palette;
}

TEST(LoadPalette, ReadsAll256EntriesInIndexOrderAndIgnoresLaterBytes) {
    auto bytes = PaletteFile(PaletteFileSize + 5);
    Palette palette = Marked();
    const PaletteLoad load = LoadPalette(bytes, palette);
    EXPECT_TRUE(load.complete());
    for (std::size_t i = 0; i < PaletteEntries; ++i) {
        EXPECT_EQ(palette.Colors[i], PaletteColor(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]))
            << "entry " << i;
    }
}

TEST(LoadPalette, AShortFileReplacesOnlyTheEntriesItHoldsCompletely) {
    struct Case {
        const char* label;
        std::size_t size;
        std::size_t entries;
    };
    // 700 bytes hold 233 whole entries (699 bytes) plus one stray byte. One byte short of a full
    // file loses only the last entry, and two bytes hold no entry at all.
    for (const Case& c :
         {Case{"Empty", 0, 0}, Case{"TwoBytes", 2, 0}, Case{"EndsInsideEntry233", 700, 233},
          Case{"OneByteShort", PaletteFileSize - 1, 255}}) {
        SCOPED_TRACE(c.label);
        const auto bytes = PaletteFile(c.size);
        Palette palette = Marked();
        const PaletteLoad load = LoadPalette(bytes, palette);
        EXPECT_FALSE(load.complete());
        EXPECT_EQ(load.EntriesRead, c.entries);
        for (std::size_t i = 0; i < PaletteEntries; ++i) {
            const ColorRef expected =
                i < c.entries ? PaletteColor(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2])
                              : 0xDEADBEEF;
            ASSERT_EQ(palette.Colors[i], expected) << "entry " << i;
        }
    }
}

TEST(Palette, IsBlackUntilLoaded) {
    const Palette palette;
    for (const ColorRef color : palette.Colors) {
        ASSERT_EQ(color, 0u);
    }
}

} // namespace
} // namespace sippora
