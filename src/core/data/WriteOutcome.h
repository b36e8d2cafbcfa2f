#pragma once

namespace sippora {

// What a write to one of the game's files came to: the one answer of the
// whole write path. The search for the field, the patch function handed to
// GameFiles::PatchFile, the patch itself and the parent entry all speak it,
// and the window turns each into its message (the comments name them).
enum class WriteOutcome {
    // The file holds what was asked: the new moniker written, or nothing
    // needed writing (an empty field). Register: no message; export file:
    // "Namensänderung durchgeführt!".
    Done,
    // The register has size 0 (a fresh installation): nothing changed, no
    // message.
    EmptyRegister,
    // The file could not be opened for writing: missing, write-protected,
    // held by another reader or writer, or unreadable; it is untouched.
    // "Nr.4" for the register, "Nr.5" for the export file.
    NotOpened,
    // "Nr.6": no register entry carries the child's moniker.
    NoRegisterEntry,
    // CurrentName + ".exp wurde nicht gefunden!": no such file in the folder,
    // or a name that would lead out of the folder.
    ExportNotFound,
    // "Nr.7": the export file's record belongs to another norn.
    ExportOtherNorn,
    // The export file is 82,000 bytes or smaller and holds no record.
    ExportTooSmall,
    // The export file holds no record of a norn.
    ExportNoRecord,
    // The file ends before the record and its field could be read.
    FileEndsEarly,
    // The field is longer than the moniker (its length byte above 8): left
    // alone rather than filled with bytes that mean nothing.
    FieldTooLong,
    // The patched register would read as another table at the next start
    // (more or fewer entries, other texts): nothing written.
    ReadingWouldChange,
    // Writing or flushing failed, or the patch would have reached beyond the
    // file's end: the file is as it was.
    WriteFailed,
    // The new content is in place, but the disk did not confirm it (flushing
    // or reading it back failed): it may be lost in a crash.
    WrittenNotConfirmed,
};

} // namespace sippora
