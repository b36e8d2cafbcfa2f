/*
 * A graphics view that scales the chart through zoomBy, whether the request comes from wheel
 * notches, the + and - keys or outside callers. zoomBy keeps the horizontal scale within
 * SmallestZoom..LargestZoom. The view tells a click apart from a hand drag by comparing the press
 * and release positions.
 */
#include "ui/pedigree/PedigreeView.h"

#include "ui/pedigree/PedigreeBoxItem.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace sippora {

PedigreeView::PedigreeView(QWidget* parent) : QGraphicsView(parent) {
    setDragMode(QGraphicsView::ScrollHandDrag);
    // scale() keeps the scene point under the mouse in place, and resizing keeps the view's
    // centre.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setBackgroundBrush(Qt::white);
    // Scroll bars that come and go would move the centred norn off the middle.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void PedigreeView::zoomBy(qreal factor) {
    // zoom() reads the horizontal scale only, so the view must stay unrotated and equally scaled.
    // Example: at 7, a factor of 1.25 asks for 8.75, which is clamped to 8, so the view scales by
    // 8/7.
    const qreal wanted = std::clamp(zoom() * factor, SmallestZoom, LargestZoom);
    scale(wanted / zoom(), wanted / zoom());
}

void PedigreeView::fitChart(const QRectF& chart) {
    if (chart.isEmpty())
        return;
    fitInView(chart, Qt::KeepAspectRatio);
    // fitInView may enlarge a small chart beyond 1:1 or shrink a huge one below the smallest zoom.
    // These steps bring the zoom back into range.
    if (zoom() > 1)
        zoomBy(1 / zoom());
    else if (zoom() < SmallestZoom)
        zoomBy(SmallestZoom / zoom());
}

void PedigreeView::wheelEvent(QWheelEvent* event) {
    // One notch is 120 eighths of a degree, so two notches zoom by 1.25² = 1.5625. A purely
    // horizontal wheel has no vertical delta and scrolls as usual.
    const qreal steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    zoomBy(std::pow(ZoomStep, steps));
    event->accept();
}

void PedigreeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Plus) {
        zoomBy(ZoomStep);
    } else if (event->key() == Qt::Key_Minus) {
        zoomBy(1 / ZoomStep);
    } else {
        QGraphicsView::keyPressEvent(event);
    }
}

void PedigreeView::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position().toPoint();
    QGraphicsView::mousePressEvent(event);
}

void PedigreeView::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first so that a hand drag ends. A release as far from the press as the
    // start-drag distance, or farther, was a pan and not a click.
    QGraphicsView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton ||
        (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
        return;
    // items() lists items front to back, and boxes sit above lines. Items without BoxKey data are
    // skipped, so the first match is the box under the click.
    for (QGraphicsItem* item : items(at)) {
        const QVariant box = item->data(PedigreeBoxItem::BoxKey);
        if (box.isValid()) {
            emit boxClicked(box.toInt());
            return;
        }
    }
}

} // namespace sippora
