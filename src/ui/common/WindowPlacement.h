#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace sippora {

// Where the main window's frame goes when it is first shown: centred on the
// screen and 12 pixels above the middle, each half taken by an integer
// division that rounds toward zero (a window larger than the screen gets a
// negative edge, as it would have on the original system).
QPoint CentredAboveMiddle(const QRect& screen, const QSize& frame);

// Whether a window's frame lies wholly within the screens' areas for windows
// (it may span several screens), so that nothing of it is out of reach.
bool LiesOnTheScreens(const QRect& frame);

} // namespace sippora
