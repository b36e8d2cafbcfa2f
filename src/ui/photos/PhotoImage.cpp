/*
 * Turns a decoded photo into an opaque RGB32 image, filling it one row at a time.
 */
#include "ui/photos/PhotoImage.h"

namespace sippora {

QImage PhotoImage(const Photo& photo) {
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < PhotoHeight; ++y) {
        // RGB32 holds one QRgb per pixel, so each scan line can be written as an array of them.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < PhotoWidth; ++x) {
            const ColorRef color = photo.Pixel(x, y);
            line[x] = qRgb(RedOf(color), GreenOf(color), BlueOf(color));
        }
    }
    return image;
}

} // namespace sippora
