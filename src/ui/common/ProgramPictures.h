#pragma once

#include <QIcon>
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

} // namespace sippora
