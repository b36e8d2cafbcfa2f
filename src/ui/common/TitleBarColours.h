#pragma once

#include <QColor>

namespace sippora {

// The design colours its headings like the title bars of the classic Windows
// desktop it was made for: the current norn in the active title bar's navy,
// the other headings in the inactive title bar's grey. Linux desktops have no
// such system colours, so these are the classic values.
QColor ActiveTitleBarColour();
QColor InactiveTitleBarColour();

} // namespace sippora
