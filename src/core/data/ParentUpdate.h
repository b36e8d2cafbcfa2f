#pragma once

#include "core/data/GameFiles.h"
#include "core/data/ParentKind.h"
#include "core/data/RegisterTextReader.h"
#include "core/data/WriteOutcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace sippora {

// The in-place updates that write a newly named parent's moniker into the
// game's register and into the norn's export file. Each overwrites only the
// bytes of one parent-moniker field; the file's length and every other byte
// stay as they were.

// The bytes that put newParentMoniker into the field: its first field.Length
// characters. An empty field gives a patch without bytes; a field longer than
// the moniker gives nothing.
std::optional<BytePatch> MakeParentPatch(const TextField& field, std::string_view newParentMoniker);

// folder + currentName + ".exp", cut to 255 characters; nothing when
// currentName holds "\", "/", ":" or "..", which could lead out of the folder.
std::optional<std::string> ExportFileName(std::string_view folder, std::string_view currentName);

// Writes the parent's moniker into the first entry of
// mainDirectory + "The Register" whose moniker equals childMoniker.
WriteOutcome SetRegisterParent(GameFiles& files, const std::string& mainDirectory,
                               std::string_view newParentMoniker, std::string_view childMoniker,
                               ParentKind kind);

// Writes the parent's moniker into the record of the export file named after
// currentName in folder (a folder ending in "\"), provided the record is the
// child's.
WriteOutcome SetExportParent(GameFiles& files, std::string_view folder,
                             std::string_view currentName, std::string_view newParentMoniker,
                             std::string_view childMoniker, ParentKind kind);

} // namespace sippora
