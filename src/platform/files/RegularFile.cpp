#include "platform/files/RegularFile.h"

#include <QFile>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sippora {

bool openRegularFileForReading(QFile& file, const QString& path) {
#ifdef _WIN32
    // Pipes live in their own namespace (\\.\pipe\) on Windows, never in a
    // folder, so a file found in a folder does not make the open wait.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#else
    // O_NONBLOCK lets a FIFO open at once so that fstat can refuse it; it
    // changes nothing for a regular file.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#endif
}

} // namespace sippora
