#pragma once

#include <QString>

class QTextStream;

namespace sippora {

class GameFiles;

// The exit code for a GEDCOM file that could not be written (the game's
// missing key or register end with ExitStartFailed, as at start).
inline constexpr int ExitGedcomNotSaved = 3;

// `sippora --export-gedcom FILE`: reads the installation as the start does
// (key, register, album, linking), writes the GEDCOM file and says so on
// `out`; every failure goes to `err`, in German unless `isGerman` says not. A register
// that ends early is reported and its complete entries are written. Needs
// only a QCoreApplication. Returns the program's exit code.
int ExportGedcomFromCommandLine(GameFiles& files, const QString& fileName, bool isGerman,
                                QTextStream& out, QTextStream& err);

} // namespace sippora
