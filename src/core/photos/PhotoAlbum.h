#pragma once

#include "core/photos/Palette.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sippora {

inline constexpr int PhotoWidth = 120;
inline constexpr int PhotoHeight = 140;
inline constexpr std::size_t PhotoPixelCount = std::size_t{PhotoWidth} * PhotoHeight;

// One photo of an album: PhotoWidth x PhotoHeight palette indexes, top row
// first (the file stores the bottom row first).
struct Photo {
    std::vector<std::uint8_t> Indexes = std::vector<std::uint8_t>(PhotoPixelCount);

    std::uint8_t index(int x, int y) const {
        return Indexes[static_cast<std::size_t>(y) * PhotoWidth + static_cast<std::size_t>(x)];
    }
};

// A norn's "<moniker>.Photo Album", decoded.
struct PhotoAlbum {
    // Byte 0 of the file: the number of photos the album declares, and the
    // number of photos it is read for.
    std::int32_t DeclaredCount = 0;
    // The count the game writes: bytes 0 and 1, little-endian. It exceeds
    // DeclaredCount only when byte 1 is nonzero (more than 255 photos); the
    // photos after the first DeclaredCount are then not read.
    std::int32_t StoredCount = 0;
    // The photos decoded completely, in file order. Fewer than DeclaredCount
    // when the file ends early: a photo is kept only if all its pixels were
    // in the file.
    std::vector<Photo> Photos;
    // The count byte and all DeclaredCount photos were in the file. False for
    // an empty file and for a file that ends early.
    bool AllRead = false;
    // The colours the photos' indexes stand for: the palette they were
    // decoded with.
    Palette Colors;

    // The colour of pixel (x, y) of photo `photo` (0-based).
    ColorRef pixel(std::size_t photo, int x, int y) const {
        return Colors[Photos[photo].index(x, y)];
    }
};

// Decodes the content of a photo album, to be shown through `palette`. Never
// reads past `bytes`.
//
// Two record layouts are read. The game writes a text (the time the photo
// was taken), the width and height as 4-byte numbers (120 and 140), 2 more
// bytes, the pixels and two further texts; a record whose two numbers after
// its text read 120 and 140 is read that way, each trailing text skipped by
// its own length. Any other record is read as one length byte, that many text
// bytes, 12 bytes not read and the pixels, the next record starting right
// after the last pixel.
PhotoAlbum DecodePhotoAlbum(std::span<const std::uint8_t> bytes, const Palette& palette);

} // namespace sippora
