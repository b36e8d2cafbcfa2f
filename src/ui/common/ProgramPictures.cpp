/*
 * Paints the program's pictures with QPainter from fixed design coordinates. Each PictureKind has
 * a drawing function and a design box, and PaintPicture scales the drawing into an image of the
 * ordered size through Paint. The public picture functions build a PictureOrder and go through
 * Picture. Picture takes an image painted ahead by a living PicturesPaintedAhead when one matches,
 * and paints it on the spot otherwise. ProgramIcon wraps ProgramPicture in an icon engine that
 * paints and keeps each standard size when it is first asked for.
 */
#include "ui/common/ProgramPictures.h"

#include "ui/common/PicturesPaintedAhead.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <QCoreApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace sippora {
namespace {

// Paints into a transparent image whose logical coordinates run from 0 to
// `design` whatever the size asked for, keeping the aspect ratio and centring.
QImage Paint(QSize size, qreal dpr, QImage::Format format, QSizeF design,
             const std::function<void(QPainter&)>& draw) {
    // The image has size × dpr physical pixels, but with the ratio set a painter works in the
    // logical size: 32×32 at ratio 2 gives 64×64 pixels drawn in 32×32 coordinates.
    QImage image(size * dpr, format);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller factor keeps the whole design inside. For the 100×93 head at 32×32, min(0.32,
    // 0.344) gives 0.32, so the drawing is 32 wide and 29.76 high and is moved down by (32 −
    // 29.76) / 2 = 1.12 to centre it.
    const qreal scale = std::min(size.width() / design.width(), size.height() / design.height());
    p.translate((size.width() - design.width() * scale) / 2,
                (size.height() - design.height() * scale) / 2);
    p.scale(scale, scale);
    draw(p);
    return image;
}

void DrawNornHead(QPainter& p) {
    const QColor fur(0xd9, 0x7c, 0x3c);
    const QColor furDark(0x9c, 0x4e, 0x1f);
    const QColor inner(0xf6, 0xbf, 0x97);
    p.setPen(QPen(furDark, 1.6));

    // Long ears, turned outward.
    for (int side : {-1, 1}) {
        // The ears are drawn before the head, which covers their bases. Side −1 is the left ear,
        // placed at x 30 and rotated 38 degrees anticlockwise on screen; side 1 sits at x 70 and
        // turns the other way.
        p.save();
        p.translate(50 + side * 20, 34);
        p.rotate(side * 38);
        QLinearGradient earShade(0, -30, 0, 10);
        earShade.setColorAt(0, fur.lighter(110));
        earShade.setColorAt(1, furDark);
        p.setBrush(earShade);
        // The ellipse reaches mostly above the translated origin, so the rotation swings its tip
        // outward around the ear's base.
        p.drawEllipse(QRectF(-9, -34, 18, 44));
        p.setPen(Qt::NoPen);
        p.setBrush(inner);
        p.drawEllipse(QRectF(-4.5, -28, 9, 32));
        p.restore();
        p.setPen(QPen(furDark, 1.6));
    }

    // Head.
    QRadialGradient face(QPointF(44, 46), 40);
    // The gradient's centre lies left of and above the head's centre (50, 56), which puts a light
    // spot on the face.
    face.setColorAt(0, QColor(0xf3, 0xa8, 0x68));
    face.setColorAt(1, fur);
    p.setBrush(face);
    p.drawEllipse(QRectF(19, 28, 62, 56));

    // Tuft of hair.
    QPainterPath tuft;
    tuft.moveTo(42, 31);
    tuft.cubicTo(40, 18, 50, 20, 50, 27);
    tuft.cubicTo(52, 16, 62, 20, 58, 31);
    p.setBrush(furDark);
    p.drawPath(tuft);

    // Cheeks.
    p.setPen(Qt::NoPen);
    // Half-transparent pink, so the face's shading shows through the cheeks.
    p.setBrush(QColor(0xff, 0x80, 0x80, 90));
    p.drawEllipse(QRectF(24, 60, 12, 8));
    p.drawEllipse(QRectF(64, 60, 12, 8));

    // Eyes.
    for (qreal x : {38.0, 62.0}) {
        // Each eye is a white ellipse, a dark pupil shifted right and down, and a small white
        // highlight up and to the right of the pupil.
        p.setPen(QPen(furDark, 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 52), 8, 9.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x22, 0x14));
        p.drawEllipse(QPointF(x + 1.5, 54), 4.6, 5.4);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 3, 51.5), 1.6, 1.6);
    }

    // Snout, nose and smile.
    p.setPen(QPen(furDark, 1.0));
    p.setBrush(inner);
    p.drawEllipse(QRectF(38, 62, 24, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x2c, 0x1c));
    p.drawEllipse(QRectF(46, 63.5, 8, 5));
    QPainterPath smile;
    smile.moveTo(43, 71);
    smile.quadTo(50, 77, 57, 71);
    p.setBrush(Qt::NoBrush);
    // Round caps soften the smile's ends.
    p.setPen(QPen(QColor(0x5a, 0x2c, 0x1c), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

void DrawEgg(QPainter& p, QRectF box) {
    // Narrower at the top, widest below the middle.
    const qreal cx = box.center().x();
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal top = box.top();
    QPainterPath egg;
    egg.moveTo(cx, top);
    egg.cubicTo(cx + 0.42 * w, top, box.right(), top + 0.42 * h, box.right(), top + 0.62 * h);
    egg.cubicTo(box.right(), top + 0.88 * h, cx + 0.3 * w, box.bottom(), cx, box.bottom());
    egg.cubicTo(cx - 0.3 * w, box.bottom(), box.left(), top + 0.88 * h, box.left(), top + 0.62 * h);
    egg.cubicTo(box.left(), top + 0.42 * h, cx - 0.42 * w, top, cx, top);
    // The shading's light centre sits a fifth of the box up and to the left of its middle.
    QRadialGradient shell(box.center() - QPointF(box.width() * 0.2, box.height() * 0.2),
                          box.height() * 0.8);
    shell.setColorAt(0, QColor(0xff, 0xfb, 0xe8));
    shell.setColorAt(1, QColor(0xe0, 0xd2, 0xa4));
    // The outline's width grows with the egg: 4 % of the box's width.
    p.setPen(QPen(QColor(0x8a, 0x7a, 0x4a), box.width() * 0.04));
    p.setBrush(shell);
    p.drawPath(egg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6f, 0xa8, 0x4c));
    const QPointF spots[] = {{0.35, 0.35}, {0.62, 0.3}, {0.5, 0.55}, {0.3, 0.68}, {0.68, 0.66}};
    const qreal radius[] = {0.07, 0.05, 0.08, 0.05, 0.06};
    for (int i = 0; i < 5; ++i) {
        // Spot places are fractions of the box and radii fractions of its width in both
        // directions, so the spots stay round whatever the box's ratio.
        p.drawEllipse(QPointF(box.left() + spots[i].x() * box.width(),
                              box.top() + spots[i].y() * box.height()),
                      radius[i] * box.width(), radius[i] * box.width());
    }
}

// A speckled norn egg in its nest.
void DrawEggInNest(QPainter& p) {
    // The egg goes first and reaches down to y 36, so the nest starting at y 30 covers its lower
    // part.
    DrawEgg(p, QRectF(20, 2, 24, 34));
    // A nest of twigs in front of the egg's lower part.
    QPainterPath nest;
    nest.moveTo(6, 30);
    nest.cubicTo(10, 33, 54, 33, 58, 30);
    nest.cubicTo(56, 46, 44, 51, 32, 51);
    nest.cubicTo(20, 51, 8, 46, 6, 30);
    QLinearGradient straw(0, 30, 0, 51);
    straw.setColorAt(0, QColor(0xb0, 0x84, 0x4c));
    straw.setColorAt(1, QColor(0x7a, 0x52, 0x2a));
    p.setPen(QPen(QColor(0x5e, 0x3c, 0x1c), 1.2));
    p.setBrush(straw);
    p.drawPath(nest);
    p.setPen(QPen(QColor(0x5e, 0x3c, 0x1c), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Six twig lines run from y 35 down to 48, each 3 units shorter than the last and tilted
    // alternately by one unit. The last one runs from (17.5, 49) to (46.5, 47).
    for (int i = 0; i < 6; ++i) {
        const qreal y = 35 + i * 2.6;
        p.drawLine(QPointF(10 + i * 1.5, y + (i % 2)), QPointF(54 - i * 1.5, y - (i % 2)));
    }
}

// Three generations joined as a little tree.
void DrawLittleTree(QPainter& p) {
    const QPointF top(32, 10), left(14, 30), right(50, 30), low(14, 46), low2(32, 46);
    p.setPen(QPen(QColor(0x55, 0x55, 0x80), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The lines come first, so the discs drawn after them cover their ends. The left node has two
    // children and the right one none.
    p.drawLine(top, left);
    p.drawLine(top, right);
    p.drawLine(left, low);
    p.drawLine(left, low2);
    p.setPen(QPen(QColor(0x9c, 0x4e, 0x1f), 1.4));
    const QColor colours[] = {QColor(0xd9, 0x7c, 0x3c), QColor(0xe8, 0xa0, 0x60),
                              QColor(0xc0, 0x70, 0x40), QColor(0xf3, 0xb8, 0x80),
                              QColor(0xf3, 0xb8, 0x80)};
    const QPointF nodes[] = {top, left, right, low, low2};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(colours[i]);
        // The top node is larger, with radius 7.5 against 6.
        p.drawEllipse(nodes[i], i == 0 ? 7.5 : 6.0, i == 0 ? 7.5 : 6.0);
    }
}

// A question mark in a blue disc.
void DrawHelpGlyph(QPainter& p) {
    // The design is 16 units square, with the disc inset by half a unit so its outline is not cut
    // off.
    QRadialGradient disc(QPointF(6, 5), 10);
    disc.setColorAt(0, QColor(0x5a, 0x8c, 0xe6));
    disc.setColorAt(1, QColor(0x1c, 0x46, 0xa8));
    p.setPen(QPen(QColor(0x10, 0x30, 0x78), 0.8));
    p.setBrush(disc);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QPainterPath mark;
    mark.moveTo(5.4, 6.0);
    mark.cubicTo(5.4, 3.2, 10.6, 3.2, 10.6, 6.0);
    mark.cubicTo(10.6, 7.8, 8.0, 8.0, 8.0, 10.0);
    p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.0, 12.6), 1.15, 1.15);
}

// The picture ordered: the one painted ahead for it, else painted now.
QPixmap Picture(const PictureOrder& order) {
    // This may block until the worker has painted this order.
    std::optional<QImage> image = TakePaintedAhead(order);
    if (!image) {
        // Painted in the same format the worker uses, so a painted-ahead picture and a fresh one
        // are alike.
        image = PaintPicture(order, PixmapPaintingFormat());
    }
    // Kept transparent as painted, as a pixmap painted into would be.
    return QPixmap::fromImage(std::move(*image), Qt::NoOpaqueDetection);
}

// The program's icon in the usual sizes, each painted when first asked for
// (a window system that shows no icons asks for none) and kept.
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest of the icon's sizes that covers the one asked for,
        // as a QIcon made of pixmaps picks; scaled down when larger.
        int edge = Edges.back();
        for (const int available : Edges) {
            if (available >= std::max(size.width(), size.height())) {
                edge = available;
                break;
            }
        }
        // operator[] makes an empty pixmap on first use, and isNull marks it as not painted yet.
        QPixmap& painted = painted_[edge];
        if (painted.isNull()) {
            painted = ProgramPicture(QSize(edge, edge));
        }
        return painted.size() == size
                   ? painted
                   : painted.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int edge : Edges) {
            sizes.append(QSize(edge, edge));
        }
        return sizes;
    }

    // The copy takes the already painted pixmaps along.
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    static constexpr std::array<int, 7> Edges{16, 24, 32, 48, 64, 128, 256};
    std::map<int, QPixmap> painted_;
};

} // namespace

QImage::Format PixmapPaintingFormat() {
    // The format a transparent pixmap takes on this platform (what the
    // raster engine paints into for a screen of this depth).
    static const QImage::Format format = [] {
        QPixmap probe(1, 1);
        probe.fill(Qt::transparent);
        return probe.toImage().format();
    }();
    return format;
}

QImage PaintPicture(const PictureOrder& order, QImage::Format format) {
    const QSize size = order.Size;
    const qreal dpr = order.DevicePixelRatio;
    switch (order.Kind) {
    case PictureKind::Program:
        // Each kind has its own design box, so its drawing keeps that ratio inside the size asked
        // for.
        return Paint(size, dpr, format, QSizeF(100, 93), DrawNornHead);
    case PictureKind::Egg:
        return Paint(size, dpr, format, QSizeF(64, 54), DrawEggInNest);
    case PictureKind::Family:
        return Paint(size, dpr, format, QSizeF(64, 54), DrawLittleTree);
    case PictureKind::Generation:
        return Paint(size, dpr, format, QSizeF(48, 46),
                     [](QPainter& p) { DrawEgg(p, QRectF(12, 4, 24, 38)); });
    case PictureKind::HelpGlyph:
        return Paint(size, dpr, format, QSizeF(16, 16), DrawHelpGlyph);
    }
    // A kind outside the switch gives a null image.
    return {};
}

QPixmap ProgramPicture(QSize size, qreal devicePixelRatio) {
    return Picture({PictureKind::Program, size, devicePixelRatio});
}

QPixmap EggPicture(QSize size, qreal devicePixelRatio) {
    return Picture({PictureKind::Egg, size, devicePixelRatio});
}

QPixmap FamilyPicture(QSize size, qreal devicePixelRatio) {
    return Picture({PictureKind::Family, size, devicePixelRatio});
}

QPixmap GenerationPicture(QSize size, qreal devicePixelRatio) {
    return Picture({PictureKind::Generation, size, devicePixelRatio});
}

QPixmap HelpGlyph(QSize size, qreal devicePixelRatio) {
    return Picture({PictureKind::HelpGlyph, size, devicePixelRatio});
}

QIcon ProgramIcon() {
    // One icon for the application's life (its pixmaps go with it); each size
    // is painted when first asked for.
    static QIcon* icon = nullptr;
    // The post routine runs when the application object is destroyed and frees the icon then; a
    // later call would make a new one.
    if (icon == nullptr) {
        icon = new QIcon(new ProgramIconEngine);
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

} // namespace sippora
