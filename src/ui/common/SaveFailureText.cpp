/*
 * Turns a failed save into a reason in the program's language. A known errno is looked up in
 * SystemReasons; an unknown nonzero one is reported by its number; with no errno the path is
 * tested for being a folder and otherwise the failing step, the FileError, picks the text.
 */
#include "ui/common/SaveFailureText.h"

#include "ui/common/Texts.h"

#include <cerrno>
#include <QFileInfo>

namespace sippora {
namespace {

struct SystemReason {
    int errorNumber;
    // A reference to a constexpr text in Texts, which lives for the whole program.
    const UiText& text;
};

// The reasons a save meets in practice.
const SystemReason SystemReasons[] = {
    {ENOENT, Texts::NoSuchFileOrFolder},
    {EACCES, Texts::PermissionDenied},
    {EPERM, Texts::NotPermitted},
    {EROFS, Texts::ReadOnlyFileSystem},
    {ENOSPC, Texts::NoSpaceLeft},
#ifdef EDQUOT
    {EDQUOT, Texts::QuotaExceeded},
#endif
    {EISDIR, Texts::IsAFolder},
    {ENOTDIR, Texts::NotAFolder},
    {ENAMETOOLONG, Texts::NameTooLong},
    {EIO, Texts::InputOutputError},
    {EMFILE, Texts::TooManyOpenFiles},
    {EFBIG, Texts::FileTooLarge},
    {EBUSY, Texts::Busy},
    {EINVAL, Texts::InvalidName},
};

} // namespace

QString SaveFailureText(const QString& path, int errorNumber, QFileDevice::FileError error,
                        bool isGerman) {
    if (errorNumber != 0) {
        for (const SystemReason& reason : SystemReasons) {
            // A linear search over at most 14 entries; the first match wins.
            if (reason.errorNumber == errorNumber) {
                return Pick(reason.text, isGerman);
            }
        }
        // An errno missing from the table, say 71, gives "system error no. 71".
        return Pick(Texts::SystemErrorNumber, isGerman).arg(errorNumber);
    }
    // A folder path gets the same text as EISDIR even when the system gave no number.
    if (QFileInfo(path).isDir()) {
        return Pick(Texts::IsAFolder, isGerman);
    }
    switch (error) {
    case QFileDevice::OpenError:
        return Pick(Texts::NotCreated, isGerman);
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return Pick(Texts::NotReplaced, isGerman);
    default:
        return Pick(Texts::NotWritten, isGerman);
    }
}

} // namespace sippora
