#pragma once

#include <QString>

class QFile;

namespace sippora {

// Opens an existing regular file for reading. Anything else in its place (a
// FIFO, a device, a folder) is refused at once: opening a FIFO the usual way
// waits for a writer, which would stop the program for good.
bool openRegularFileForReading(QFile& file, const QString& path);

} // namespace sippora
