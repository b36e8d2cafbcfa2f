#pragma once

#include <QIcon>

namespace sippora {

enum class HandDirection { Left, Right };

// The glyph of the photo window's step buttons: a hand pointing left or
// right, drawn as a vector shape at whatever size and pixel density it is
// shown, greyed in the disabled state.
QIcon PointingHandIcon(HandDirection direction);

} // namespace sippora
