#pragma once

#include "core/data/GameFiles.h"

#include <functional>
#include <optional>
#include <string>

namespace sippora {

// Whole-file reads and in-place patches of the game's files under the share
// rules the game expects, on host paths (see HostPathMapper): UTF-8 on every
// system, handed to Windows' wide calls as UTF-16.
//
// Windows: the file is opened with FILE_SHARE_READ, so while it is open
// others may only read it, and an open fails while another process writes it.
// Only files on a disk count: device names (CON, NUL, COM1, ...) are not
// files here.
//
// Linux: the same rule through open-file-description (OFD) locks on the
// whole file: a reader holds a read lock, a patch an exclusive write lock;
// either open fails at once when another process holds a conflicting lock.
// These locks are advisory. Other copies of this program and every tool that
// takes POSIX or OFD locks see them (classic POSIX locks and OFD locks
// conflict with each other). The game running under Wine does not: Wine keeps
// the share modes of CreateFile inside wineserver and never turns them into
// locks on the host's files, so the game may open and write a file while this
// program reads or patches it, and the reverse. (Only explicit byte-range
// locks, LockFile, become POSIX locks under Wine.) On a file system that
// cannot lock at all the file is used without the lock.

// True when a regular file (not a folder or device) exists at the path.
// It is not opened for reading, so another program's share mode does not
// hide it.
bool isExistingFile(const std::string& hostPath);

// The whole file, read with read access only, so a write-protected file (as
// copied from a CD) reads as usual. Nothing when it is missing, not a regular
// file, held by a writer, or a read fails.
std::optional<Bytes> readSharedFile(const std::string& hostPath);

// Opens the existing file for reading and writing while others may only read
// it, hands its whole content to `patch` and puts the patched content in its
// place while the file stays locked.
//
// Linux: the whole patched file is written beside the original (same folder,
// same permissions and, where allowed, owner), flushed, and renamed over it;
// then the folder is flushed and the file read back. A failure or a crash at
// any moment leaves the old file or the whole new one under the name, never a
// mixture. Windows: the bytes are written in place within the same open (a
// rename would need every other holder to share the file's deletion); a write
// taken only in part is undone with the old bytes, and the field is read back.
//
// NotOpened: missing, not a regular file, write-protected (also for root;
// on Windows the read-only attribute also for an administrator), held by
// another reader or writer, or unreadable; the file is untouched.
// `patch`'s own outcome when it decides to write nothing (DecidePatch: Done
// for an empty replacement, WriteFailed for one beyond the file's end): the
// file is untouched.
// Done: the new file is in place and reads back as written.
// WriteFailed: writing or flushing failed: the file is as it was.
// WrittenNotConfirmed: the new file is in place, but flushing the folder (on
// Windows the file) or reading it back failed, so it may not survive a crash.
WriteOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch);

#ifndef _WIN32
class FileSystemCalls;
// The same through the given system calls (tests make them fail).
WriteOutcome patchSharedFile(const std::string& hostPath, const PatchFunction& patch,
                             FileSystemCalls& calls);
#endif

} // namespace sippora
