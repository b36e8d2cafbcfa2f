/*
 * Computes the first placement of the main window and checks whether a frame stays within the
 * screens' usable areas.
 */
#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

namespace sippora {

QPoint CentredAboveMiddle(const QRect& screen, const QSize& frame) {
    // C++ integer division rounds toward zero, as the formula asks.
    const int left = (screen.width() - frame.width()) / 2;
    // Example: a 1024×768 screen and an 800×600 frame give left 112 and top 84 − 12 = 72, then
    // offset by the screen's top-left corner.
    const int top = (screen.height() - frame.height()) / 2 - 12;
    return screen.topLeft() + QPoint(left, top);
}

bool LiesOnTheScreens(const QRect& frame) {
    QRegion reachable;
    for (const QScreen* screen : QGuiApplication::screens()) {
        reachable += screen->availableGeometry();
    }
    // What remains after removing every screen's available area lies out of reach, and an empty
    // rest means none does. An empty frame also counts as on the screens.
    return QRegion(frame).subtracted(reachable).isEmpty();
}

} // namespace sippora
