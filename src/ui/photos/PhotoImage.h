#pragma once

#include "core/photos/PhotoAlbum.h"

#include <QImage>

namespace sippora {

// A decoded photo as an opaque 32-bit image of PhotoWidth x PhotoHeight.
QImage PhotoImage(const Photo& photo);

} // namespace sippora
