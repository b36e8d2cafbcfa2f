#pragma once

#include "core/data/WriteOutcome.h"

#include <optional>
#include <QString>
#include <string>

namespace sippora {

// Which file of the parent entry an outcome is about.
enum class UpdatedFile { Register, Export };

// What the player is told about an update of the register or the export
// file: a message, or an error report for a fault of the file or the disk.
struct ParentUpdateReport {
    bool IsError = false;
    QString Text;

    bool operator==(const ParentUpdateReport&) const = default;
};

// The report of `outcome` in the language given; nothing where the outcome
// is told by silence. A changed export file is confirmed; a changed
// register, and an empty one (a fresh installation), are not. A file shorter
// than its contents claim, or a failed write, is an error of the file
// rather than an answer about the norn. `currentName` (Windows-1252) names
// the export file that was not found.
std::optional<ParentUpdateReport> ReportParentUpdate(WriteOutcome outcome, UpdatedFile file,
                                                     bool isGerman, const std::string& currentName);

} // namespace sippora
