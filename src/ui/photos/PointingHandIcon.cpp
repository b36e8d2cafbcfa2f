/*
 * Draws a pointing hand as a vector icon. The hand's outline is merged once from rounded
 * rectangles. A QIconEngine paints it scaled and centred into any rectangle, mirrored for the
 * left-pointing variant. Pixmaps are painted on demand at the requested pixel density, so the icon
 * stays sharp at any size.
 */
#include "ui/photos/PointingHandIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace sippora {
namespace {

// The hand is drawn pointing right in a box 32 wide and 24 high, whose top
// lies at 6 in the coordinates below.
constexpr qreal DesignWidth = 32;
constexpr qreal DesignHeight = 24;
// The shapes therefore span y from 6 to 30; painting shifts everything up by DesignTop so the box
// starts at 0.
constexpr qreal DesignTop = 6;

QPainterPath RoundedRect(qreal left, qreal top, qreal right, qreal bottom, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

// The three fingers curled into the palm, each drawn with its own outline.
const QPainterPath CurledFingers[] = {
    RoundedRect(15, 16, 23, 20.5, 2),
    RoundedRect(15, 20, 22, 24.5, 2),
    RoundedRect(14, 24, 21, 28.5, 2),
};

// Palm, index finger, thumb and curled fingers are united into one path, so stroking it draws only
// the outer edge; simplified() removes the inner seams.
QPainterPath HandOutline() {
    QPainterPath hand = RoundedRect(6, 11, 19, 28.5, 3);    // palm
    hand = hand.united(RoundedRect(12, 11, 30, 16.5, 2.5)); // index finger
    hand = hand.united(RoundedRect(9, 7.5, 19, 12.5, 2.5)); // thumb along it
    for (const QPainterPath& finger : CurledFingers) {
        hand = hand.united(finger);
    }
    return hand.simplified();
}

class PointingHandEngine : public QIconEngine {
public:
    explicit PointingHandEngine(HandDirection direction) : direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Built on first use and shared by every engine.
        static const QPainterPath hand = HandOutline();
        const bool disabled = mode == QIcon::Disabled;
        const QColor skin = disabled ? QColor(0xd8, 0xd8, 0xd8) : QColor(0xff, 0xe0, 0xb8);
        const QColor line = disabled ? QColor(0x90, 0x90, 0x90) : QColor(0x30, 0x20, 0x10);
        const QColor cuff = disabled ? QColor(0xb0, 0xb0, 0xb0) : QColor(0x30, 0x60, 0xc0);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The design box as large as fits into rect, centred, undistorted.
        const qreal scale = qMin(rect.width() / DesignWidth, rect.height() / DesignHeight);
        // Example: a 32x32 rect gives scale min(1, 1.333) = 1, so the 32x24 box is moved (32 - 24)
        // / 2 = 4 down to centre it.
        painter->translate(rect.x() + (rect.width() - scale * DesignWidth) / 2.0,
                           rect.y() + (rect.height() - scale * DesignHeight) / 2.0);
        painter->scale(scale, scale);
        painter->translate(0, -DesignTop);
        if (direction_ == HandDirection::Left) {
            // Shifting right by the width and then flipping x mirrors the box about its centre,
            // mapping x to 32 - x.
            painter->translate(DesignWidth, 0);
            painter->scale(-1, 1);
        }
        QPen pen(line, 1.4);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        painter->setBrush(cuff);
        // The cuff is drawn before the hand, so the palm, which starts at x 6, covers its right
        // edge.
        painter->drawRoundedRect(QRectF(1.5, 10, 5.5, 20), 1, 1);
        painter->setBrush(skin);
        painter->drawPath(hand);
        // The fingers are stroked again without a fill, so their separating lines show inside the
        // merged outline.
        painter->setBrush(Qt::NoBrush);
        for (const QPainterPath& finger : CurledFingers) {
            painter->drawPath(finger);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The pixmap is size × scale device pixels and marked with that ratio, so painting into it
        // uses logical coordinates and it is shown at the logical size.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PointingHandEngine(direction_); }

private:
    HandDirection direction_;
};

} // namespace

QIcon PointingHandIcon(HandDirection direction) {
    return QIcon(new PointingHandEngine(direction));
}

} // namespace sippora
