/*
 * Watches a widget through an event filter and queues the callback behind its first paint event.
 */
#include "ui/common/WhenPainted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace sippora {

WhenPainted::WhenPainted(QWidget* watched, std::function<void()> then, QObject* parent)
    : QObject(parent), then_(std::move(then)) {
    watched->installEventFilter(this);
}

bool WhenPainted::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Removing the filter at the first paint means later repaints never run the callback
        // again.
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
    }
    // Returning false lets the paint go ahead; the callback runs from the event queue only
    // afterwards.
    return false;
}

} // namespace sippora
