#pragma once

#include "core/photos/PhotoAlbum.h"

#include <QImage>
#include <QList>

namespace sippora {

// The album's photos as opaque images of PhotoWidth x PhotoHeight, in album
// order: 8-bit images over the album's colours, which keep every palette
// colour exactly and take a quarter of the memory of 32-bit ones.
QList<QImage> PhotoImages(const PhotoAlbum& album);

} // namespace sippora
