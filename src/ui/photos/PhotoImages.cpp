/*
 * Builds one 8-bit indexed image per album photo. All of them share one colour table made from the
 * album's palette, and each photo's index bytes are copied into its image row by row.
 */
#include "ui/photos/PhotoImages.h"

#include <cstring>

namespace sippora {

QList<QImage> PhotoImages(const PhotoAlbum& album) {
    QList<QRgb> colors;
    colors.reserve(PaletteEntries);
    for (const ColorRef color : album.Colors.Colors) {
        colors.append(qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
    }
    QList<QImage> images;
    images.reserve(static_cast<qsizetype>(album.Photos.size()));
    for (const Photo& photo : album.Photos) {
        QImage image(PhotoWidth, PhotoHeight, QImage::Format_Indexed8);
        image.setColorTable(colors);
        for (int y = 0; y < PhotoHeight; ++y) {
            // Rows are copied one at a time because an image's scan lines may be padded to 32-bit
            // boundaries, so the photo's packed bytes cannot be copied as one block.
            std::memcpy(image.scanLine(y), &photo.Indexes[static_cast<std::size_t>(y) * PhotoWidth],
                        PhotoWidth);
        }
        images.append(std::move(image));
    }
    return images;
}

} // namespace sippora
