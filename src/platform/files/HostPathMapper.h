#pragma once

#include <QString>
#include <string>

namespace sippora {

// Turns the game's Windows paths (Windows-1252, formed by concatenation) into
// paths of the host's file system, at the moment a file is opened.
//
// On Linux, as Wine would find the file: a drive letter goes through the
// prefix's dosdevices links ("c:" -> ../drive_c), a UNC path through
// dosdevices/unc, a path that already starts with "/" stays on the host's
// root and a path without a drive is relative to the current directory (a
// single leading backslash means the root of drive C:). Backslashes and
// slashes both separate components. Each component is looked up as it is and
// then case-insensitively among the folder's entries (Unicode case folding,
// so "PALETTE.DTA" finds palette.dta and "KREATÜREN" finds Kreatüren, also
// when the folder's name is stored decomposed, as from a Mac); the
// result is UTF-8. A component that does not exist is kept as written, so the
// open that follows fails as Windows would. "." and ".." are resolved in the
// text and stop at the root, as on Windows: "C:\\..\\..\\x" is C:\\x, and
// a path on a drive never leaves the drive's folder (a UNC path never leaves
// its share, a relative one the current directory).
//
// On Windows the path is used as it is, or its copy in the user's
// VirtualStore where the game has one (VirtualStore.h).
class HostPathMapper {
public:
    // `winePrefix`: the prefix directory (UTF-8); unused on Windows.
    explicit HostPathMapper(std::string winePrefix);

    // The host path in UTF-8 (on Windows too, where the file layer turns it
    // into UTF-16 for the wide calls).
    std::string toHostPath(const std::string& windowsPath) const;

    // The same path for Qt's file classes.
    QString toQtPath(const std::string& windowsPath) const;

private:
    std::string winePrefix_;
};

} // namespace sippora
