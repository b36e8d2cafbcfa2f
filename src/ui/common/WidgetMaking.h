#pragma once

#include <QColor>

class QAbstractItemView;
class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace sippora {

// Small steps every window takes when it makes its controls.

// Gives the control its design name as object name (what tests and
// accessibility tools find it by).
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A new item at the end of `menu`, named; its caption comes from the
// window's caption table.
QAction* NamedAction(QMenu* menu, const char* name);

// A bold label in one of the title bar colours, as the design draws its
// headings.
QLabel* Heading(QWidget* parent, const char* name, const QColor& colour);

// The selection of a view stays visible when the view has no focus.
void KeepSelectionVisible(QAbstractItemView* view);

} // namespace sippora
