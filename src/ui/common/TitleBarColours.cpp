/*
 * Supplies the fixed navy and grey heading colours, the classic title bar values.
 */
#include "ui/common/TitleBarColours.h"

namespace sippora {

QColor ActiveTitleBarColour() {
    return QColor(0x00, 0x00, 0x80);
}

QColor InactiveTitleBarColour() {
    return QColor(0x80, 0x80, 0x80);
}

} // namespace sippora
