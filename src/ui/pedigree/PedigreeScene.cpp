#include "ui/pedigree/PedigreeScene.h"

#include <algorithm>
#include <cmath>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace sippora {
namespace {

constexpr qreal Margin = 24;

QPointF bottomMiddle(const PedigreeBox& box) {
    return {box.X + PedigreeBoxWidth / 2, box.Y + PedigreeBoxHeight};
}

QPointF topMiddle(const PedigreeBox& box) {
    return {box.X + PedigreeBoxWidth / 2, box.Y};
}

// Parent above child in the next row: down, across in the middle of the
// gap, down. The lines of a couple's two parents meet in the middle.
QPainterPath descentLine(const PedigreeBox& parent, const PedigreeBox& child) {
    const QPointF from = bottomMiddle(parent);
    const QPointF to = topMiddle(child);
    const qreal across = to.y() - PedigreeRowGap / 2;
    QPainterPath path(from);
    path.lineTo(from.x(), across);
    path.lineTo(to.x(), across);
    path.lineTo(to);
    return path;
}

// From the place where the parent was first drawn to the child of a further
// place, wherever the two stand.
QPainterPath repeatedLine(const PedigreeBox& parent, const PedigreeBox& child) {
    const QPointF from = bottomMiddle(parent);
    const QPointF to = topMiddle(child);
    const qreal bend = std::max<qreal>(PedigreeRowGap, std::abs(to.y() - from.y()) / 2);
    QPainterPath path(from);
    path.cubicTo(from + QPointF(0, bend), to - QPointF(0, bend), to);
    return path;
}

} // namespace

void PedigreeScene::show(const PedigreeChart& chart, std::vector<PedigreeBoxContent> contents) {
    clear();
    boxes_.clear();
    repeatedLinks_ = 0;
    const QPen descentPen(QColor(0x40, 0x40, 0x40), 1.5);
    QPen repeatedPen(QColor(0xE0, 0x70, 0x10), 2, Qt::DashLine);
    for (const PedigreeLink& link : chart.Links) {
        const PedigreeBox& parent = chart.Boxes[static_cast<std::size_t>(link.Parent)];
        const PedigreeBox& child = chart.Boxes[static_cast<std::size_t>(link.Child)];
        const bool nextRow = child.Row == parent.Row + 1;
        QGraphicsPathItem* line = addPath(link.Repeated || !nextRow ? repeatedLine(parent, child)
                                                                    : descentLine(parent, child),
                                          link.Repeated ? repeatedPen : descentPen);
        line->setZValue(link.Repeated ? 1 : 0);
        repeatedLinks_ += link.Repeated ? 1 : 0;
    }
    boxes_.reserve(chart.Boxes.size());
    for (std::size_t i = 0; i < chart.Boxes.size(); ++i) {
        auto* item = new PedigreeBoxItem(static_cast<int>(i), std::move(contents.at(i)));
        item->setPos(chart.Boxes[i].X, chart.Boxes[i].Y);
        item->setZValue(2);
        addItem(item);
        boxes_.push_back(item);
    }
    if (chart.Boxes.empty()) {
        chartRect_ = QRectF();
        setSceneRect(chartRect_);
        return;
    }
    chartRect_ = QRectF(QPointF(chart.Left, chart.Top), QPointF(chart.Right, chart.Bottom))
                     .adjusted(-Margin, -Margin, Margin, Margin);
    // The scene reaches as far on each side of the chart's norn as the chart
    // does on its farther side, so the view can always centre that norn.
    const QPointF centre(chart.Boxes.front().X + PedigreeBoxWidth / 2,
                         chart.Boxes.front().Y + PedigreeBoxHeight / 2);
    const qreal across = std::max(centre.x() - chartRect_.left(), chartRect_.right() - centre.x());
    const qreal down = std::max(centre.y() - chartRect_.top(), chartRect_.bottom() - centre.y());
    setSceneRect(centre.x() - across, centre.y() - down, 2 * across, 2 * down);
}

} // namespace sippora
