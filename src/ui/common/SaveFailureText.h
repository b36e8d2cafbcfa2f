#pragma once

#include <QFileDevice>
#include <QString>

namespace sippora {

// Why saving the file `path` failed, in the program's language.
// `errorNumber` is the system's error number (errno) taken right after the
// failing call; the system's own text for it (QFile::errorString) comes in
// the system's language, mostly English, whatever the program speaks.
// Without a number (0: Qt found the fault itself, or the system reports
// errors otherwise) a `path` naming a folder is told as such, else the step
// that failed, `error`.
QString SaveFailureText(const QString& path, int errorNumber, QFileDevice::FileError error,
                        bool isGerman);

} // namespace sippora
