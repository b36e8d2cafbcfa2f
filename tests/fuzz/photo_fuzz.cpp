// The palette and the photo album: the first 768 bytes (or fewer) as a
// palette, the rest as an album.
#include "core/photos/Palette.h"
#include "core/photos/PhotoAlbum.h"

#include <algorithm>
#include <cstdlib>

using namespace sippora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t paletteSize = std::min<std::size_t>(size, 768);
    Palette palette;
    LoadPalette(std::span<const std::uint8_t>(data, paletteSize), palette);
    const PhotoAlbum album =
        DecodePhotoAlbum(std::span<const std::uint8_t>(data + paletteSize, size - paletteSize),
                         palette);
    if (album.Photos.size() > static_cast<std::size_t>(std::max(album.DeclaredCount, 0)))
        std::abort();
    for (const Photo& photo : album.Photos)
        if (photo.Indexes.size() != PhotoPixelCount)
            std::abort();
    return 0;
}
