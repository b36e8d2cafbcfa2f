#pragma once

#include "core/data/GameFiles.h"
#include "core/data/ParentKind.h"
#include "core/data/RegisterTextReader.h"

#include <optional>
#include <string>
#include <string_view>

namespace sippora {

// The in-place updates that write a newly named parent's moniker into the
// game's register and into the norn's export file. Each overwrites only the
// bytes of one parent-moniker field; the file's length and every other byte
// stay as they were.

// What an update achieved; the window turns each into its message.
enum class ParentUpdateOutcome {
    // The field holds the new moniker (an empty field counts as done).
    // Register: no message; export: "Namensänderung durchgeführt!".
    Done,
    // The register has size 0: nothing changed, no message.
    EmptyRegister,
    // "Nr.4": the register could not be opened for writing.
    RegisterNotOpened,
    // "Nr.6": no register entry carries the child's moniker.
    NoRegisterEntry,
    // CurrentName + ".exp wurde nicht gefunden!": no such file in the folder,
    // or a name that would lead out of the folder.
    ExportNotFound,
    // "Nr.5": the export file could not be opened for writing.
    ExportNotOpened,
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
    // The file was opened, but writing failed: the file is as it was.
    WriteFailed,
    // The new file is in place, but the disk did not confirm it: it may be
    // lost in a crash.
    WrittenNotConfirmed,
};

// The bytes that put newParentMoniker into the field: its first field.Length
// characters. An empty field gives a patch without bytes; a field longer than
// the moniker gives nothing.
std::optional<BytePatch> MakeParentPatch(const TextField& field, std::string_view newParentMoniker);

// folder + currentName + ".exp", cut to 255 characters; nothing when
// currentName holds "\", "/", ":" or "..", which could lead out of the folder.
std::optional<std::string> ExportFileName(std::string_view folder, std::string_view currentName);

// Writes the parent's moniker into the first entry of
// mainDirectory + "The Register" whose moniker equals childMoniker.
ParentUpdateOutcome SetRegisterParent(GameFiles& files, const std::string& mainDirectory,
                                      std::string_view newParentMoniker,
                                      std::string_view childMoniker, ParentKind kind);

// Writes the parent's moniker into the record of the export file named after
// currentName in folder (a folder ending in "\"), provided the record is the
// child's.
ParentUpdateOutcome SetExportParent(GameFiles& files, std::string_view folder,
                                    std::string_view currentName, std::string_view newParentMoniker,
                                    std::string_view childMoniker, ParentKind kind);

} // namespace sippora
