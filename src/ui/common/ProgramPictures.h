#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace sippora {

// The program's own pictures, painted at the size asked for (in device
// independent pixels, sharp at any device pixel ratio), so they need no
// files and scale with the windows.

// A norn's head with its long ears: the splash, the info box, the icon.
QPixmap ProgramPicture(QSize size, qreal devicePixelRatio = 1.0);
// A speckled norn egg in its nest.
QPixmap EggPicture(QSize size, qreal devicePixelRatio = 1.0);
// Three generations joined as a little tree.
QPixmap FamilyPicture(QSize size, qreal devicePixelRatio = 1.0);
// The picture of a generation item: an egg, on a transparent ground.
QPixmap GenerationPicture(QSize size, qreal devicePixelRatio = 1.0);
// The glyph of the help button: a question mark in a blue disc.
QPixmap HelpGlyph(QSize size, qreal devicePixelRatio = 1.0);
// The window and desktop icon in the usual sizes.
QIcon ProgramIcon();

// One of the pictures above at one size and device pixel ratio.
enum class PictureKind { Program, Egg, Family, Generation, HelpGlyph };
struct PictureOrder {
    PictureKind Kind;
    QSize Size;
    qreal DevicePixelRatio = 1.0;

    bool operator==(const PictureOrder&) const = default;
};
// The picture ordered, painted into an image of `format`: callable on any
// thread. The functions above paint through it into the format that a
// transparent pixmap has (PixmapPaintingFormat, asked on the windows'
// thread), so that their pixmaps hold what painting into a pixmap gives.
QImage PaintPicture(const PictureOrder& order, QImage::Format format);
QImage::Format PixmapPaintingFormat();

} // namespace sippora
