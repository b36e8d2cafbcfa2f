/*
 * Draws one pedigree box: a rounded frame whose pen and fill follow the content's state, optional
 * triangles above and below, and, above a zoom threshold, the texts and a count tag. The bounding
 * rectangle covers the triangles and the wide frame pen, while the shape covers only the box, so
 * clicks hit the box alone. The box index is kept as item data under BoxKey for the scene to read
 * back.
 */
#include "ui/pedigree/PedigreeBoxItem.h"

#include "core/pedigree/PedigreeChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

namespace sippora {
namespace {

constexpr qreal Radius = 6;
constexpr qreal Padding = 6;
// Room above and below the box for the marks of generations left out.
constexpr qreal MarkHeight = 9;
// Below this zoom the texts would be unreadable: frames only.
constexpr qreal SmallestTextZoom = 0.3;

// An empty name takes precedence over the role, so a parent without a record always gets the plain
// fill; Neither falls through to the last colour.
QColor fillOf(const PedigreeBoxContent& content) {
    if (content.Name.isEmpty())
        return QColor(0xFF, 0xFF, 0xFF);
    switch (content.Parent) {
    case PedigreeBoxContent::Role::Mother:
        return QColor(0xFB, 0xE3, 0xEC);
    case PedigreeBoxContent::Role::Father:
        return QColor(0xDF, 0xEA, 0xFA);
    case PedigreeBoxContent::Role::Neither:
        break;
    }
    return QColor(0xF1, 0xF1, 0xEC);
}

// The current norn's thick frame takes precedence even for an empty name; other empty names get a
// dashed frame.
QPen frameOf(const PedigreeBoxContent& content) {
    if (content.Current)
        return QPen(QColor(0xC0, 0x80, 0x00), 3);
    if (content.Name.isEmpty())
        return QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine);
    return QPen(QColor(0x50, 0x50, 0x50), 1);
}

// A small triangle pointing up (above the box) or down (below it).
void drawMoreMark(QPainter& painter, bool above) {
    const qreal middle = PedigreeBoxWidth / 2;
    // The base sits 2 units off the box edge and the tip MarkHeight - 2 further out: with
    // MarkHeight 9, an upper mark spans y -2 to -9, inside the bounding top at -11.
    const qreal base = above ? -2 : PedigreeBoxHeight + 2;
    const qreal tip = above ? base - MarkHeight + 2 : base + MarkHeight - 2;
    const QPointF points[] = {{middle - 6, base}, {middle + 6, base}, {middle, tip}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x70, 0x70, 0x70));
    painter.drawPolygon(points, 3);
}

} // namespace

PedigreeBoxItem::PedigreeBoxItem(int box, PedigreeBoxContent content)
    : content_(std::move(content)) {
    // The index rides on the item so that a hit item leads back to its box in the chart.
    setData(BoxKey, box);
    setToolTip(content_.ToolTip);
    // Only a box with a name gets the pointing cursor.
    if (!content_.Name.isEmpty())
        setCursor(Qt::PointingHandCursor);
}

QRectF PedigreeBoxItem::boundingRect() const {
    // Two units of margin on every side hold the current frame's 3-unit pen, which reaches 1.5
    // units past the edge; MarkHeight above and below holds the triangles.
    return QRectF(-2, -MarkHeight - 2, PedigreeBoxWidth + 4,
                  PedigreeBoxHeight + 2 * MarkHeight + 4);
}

QPainterPath PedigreeBoxItem::shape() const {
    QPainterPath path;
    path.addRect(0, 0, PedigreeBoxWidth, PedigreeBoxHeight);
    return path;
}

void PedigreeBoxItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const QRectF frame(0, 0, PedigreeBoxWidth, PedigreeBoxHeight);
    painter->setPen(frameOf(content_));
    painter->setBrush(fillOf(content_));
    painter->drawRoundedRect(frame, Radius, Radius);
    if (content_.MoreAbove)
        drawMoreMark(*painter, true);
    if (content_.MoreBelow)
        drawMoreMark(*painter, false);
    // The level of detail is the scale of the painter's transform; below 0.3 the frame and marks
    // are drawn but no text.
    if (option->levelOfDetailFromTransform(painter->worldTransform()) < SmallestTextZoom)
        return;

    painter->setPen(Qt::black);
    QFont font = painter->font();
    font.setPixelSize(13);
    // A box without a name shows only a large centred question mark.
    if (content_.Name.isEmpty()) {
        font.setPixelSize(28);
        painter->setFont(font);
        painter->drawText(frame, Qt::AlignCenter, QStringLiteral("?"));
        return;
    }
    const QRectF text = frame.adjusted(Padding, 4, -Padding, -4);
    QFont bold = font;
    bold.setBold(true);
    painter->setFont(bold);
    // The deceased mark stays visible however long the name.
    const QString mark = content_.Deceased ? QStringLiteral(" \u2020") : QString();
    const QFontMetricsF boldMetrics(bold);
    // Elision uses the bold metrics of the font actually set, over the text width minus the mark's
    // advance.
    const QString name = boldMetrics.elidedText(content_.Name, Qt::ElideRight,
                                                text.width() - boldMetrics.horizontalAdvance(mark));
    painter->drawText(text, Qt::AlignTop | Qt::AlignHCenter, name + mark);

    font.setPixelSize(11);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const qreal line = metrics.lineSpacing();
    // The generation and inbreeding lines stack below the bold name line after a 2-unit gap, each
    // one small line high.
    painter->drawText(
        QRectF(text.left(), text.top() + boldMetrics.lineSpacing() + 2, text.width(), line),
        Qt::AlignHCenter, content_.Generation);
    painter->drawText(
        QRectF(text.left(), text.top() + boldMetrics.lineSpacing() + 2 + line, text.width(), line),
        Qt::AlignHCenter, content_.Inbreeding);

    if (content_.Places > 1) {
        // The tag of a norn that further places of the chart link to.
        const QString places = QStringLiteral("\u00D7%1").arg(content_.Places);
        // The tag's right edge sits 2 units inside the frame and its bottom 2 units up; its width
        // is the text's advance plus 6.
        const QRectF tag(frame.right() - metrics.horizontalAdvance(places) - 8,
                         frame.bottom() - line - 2, metrics.horizontalAdvance(places) + 6, line);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xE0, 0x70, 0x10));
        painter->drawRoundedRect(tag, 3, 3);
        painter->setPen(Qt::white);
        painter->drawText(tag, Qt::AlignCenter, places);
    }
}

} // namespace sippora
