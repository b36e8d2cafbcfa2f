#include "ui/common/WindowPlacement.h"

namespace sippora {

QPoint CentredAboveMiddle(const QRect& screen, const QSize& frame) {
    // C++ integer division rounds toward zero, as the formula asks.
    const int left = (screen.width() - frame.width()) / 2;
    const int top = (screen.height() - frame.height()) / 2 - 12;
    return screen.topLeft() + QPoint(left, top);
}

} // namespace sippora
