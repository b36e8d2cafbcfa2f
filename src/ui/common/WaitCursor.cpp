/*
 * Sets the wait cursor when made and restores it when destroyed, so nested guards unwind in order.
 */
#include "ui/common/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace sippora {

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace sippora
