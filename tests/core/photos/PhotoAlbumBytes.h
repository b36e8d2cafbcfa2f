#pragma once

// Builds photo album files in memory for the tests and the benchmark, in both
// record layouts the decoder reads.

#include "core/photos/PhotoAlbum.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sippora::testing {

// The palette index stored for pixel x of file row `fileRow` (0 = bottom row)
// of the photo drawn with `seed`: every pixel of a photo differs from its
// neighbours, and photos of different seeds differ.
inline std::uint8_t PixelIndex(int seed, int fileRow, int x) {
    return static_cast<std::uint8_t>(seed * 37 + fileRow * 31 + x * 7);
}

// A palette whose 256 colours all differ, so a decoded colour names its index.
inline Palette DistinctPalette() {
    Palette palette;
    for (std::size_t i = 0; i < PaletteEntries; ++i) {
        palette.Colors[i] = static_cast<ColorRef>(0x00400000 | ((255 - i) << 8) | i);
    }
    return palette;
}

// A text as the game writes it: a length byte, 255 and a 2-byte length for
// longer texts, then the bytes.
inline void AppendText(std::vector<std::uint8_t>& bytes, std::string_view text) {
    if (text.size() < 255) {
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
    } else {
        bytes.push_back(255);
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void AppendUint32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

class PhotoAlbumBytes {
public:
    explicit PhotoAlbumBytes(std::uint8_t count, std::uint8_t countHighByte = 0)
        : bytes_{count, countHighByte} {}

    // A record as the game writes it: time text, width 120, height 140, two
    // bytes, the pixels bottom row first, two trailing texts.
    PhotoAlbumBytes& GameRecord(int seed, std::string_view time = "18:08 Jun 02 2020",
                                std::string_view comment = "", std::string_view last = "") {
        AppendText(bytes_, time);
        AppendUint32(bytes_, PhotoWidth);
        AppendUint32(bytes_, PhotoHeight);
        bytes_.push_back(0);
        bytes_.push_back(0);
        AppendPixels(seed);
        AppendText(bytes_, comment);
        AppendText(bytes_, last);
        return *this;
    }

    // A record of one length byte, the text, 12 bytes of `filler` and the
    // pixels, with nothing after them.
    PhotoAlbumBytes& PlainRecord(int seed, std::string_view text = "", std::uint8_t filler = 0) {
        bytes_.push_back(static_cast<std::uint8_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.insert(bytes_.end(), 12, filler);
        AppendPixels(seed);
        return *this;
    }

    // Where the pixels of the record added last begin.
    std::size_t LastPixels() const { return lastPixels_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void AppendPixels(int seed) {
        lastPixels_ = bytes_.size();
        for (int row = 0; row < PhotoHeight; ++row) {
            for (int x = 0; x < PhotoWidth; ++x) {
                bytes_.push_back(PixelIndex(seed, row, x));
            }
        }
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t lastPixels_ = 0;
};

} // namespace sippora::testing
