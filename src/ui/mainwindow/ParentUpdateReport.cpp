/*
 * Maps each outcome of a parent-moniker write to what the player is told, or to nothing when the
 * outcome needs no word. Two lambdas build a report from a bilingual text, one as a plain message
 * and one flagged as an error. The caller shows the first kind with ShowMessage and the second
 * with ShowError.
 */
#include "ui/mainwindow/ParentUpdateReport.h"

#include "ui/common/GameText.h"
#include "ui/common/Texts.h"

namespace sippora {

std::optional<ParentUpdateReport> ReportParentUpdate(WriteOutcome outcome, UpdatedFile file,
                                                     bool isGerman,
                                                     const std::string& currentName) {
    const auto message = [isGerman](const UiText& text) {
        return ParentUpdateReport{false, Pick(text, isGerman)};
    };
    const auto error = [isGerman](const UiText& text) {
        return ParentUpdateReport{true, Pick(text, isGerman)};
    };
    // Done is silent for the register and confirmed only for the export file, while EmptyRegister
    // is silent for both files.
    switch (outcome) {
    case WriteOutcome::Done:
        if (file == UpdatedFile::Export) {
            return message(Texts::ExportChanged);
        }
        return std::nullopt;
    case WriteOutcome::EmptyRegister:
        return std::nullopt;
    // The same outcome gets a different text per file.
    case WriteOutcome::NotOpened:
        return message(file == UpdatedFile::Register ? Texts::RegisterNotOpenedForUpdate
                                                     : Texts::ExportNotOpened);
    case WriteOutcome::NoRegisterEntry:
        return message(Texts::NoRegisterEntry);
    // The missing export file is named by the norn: currentName is converted from game bytes and
    // the translated suffix is appended.
    case WriteOutcome::ExportNotFound:
        return ParentUpdateReport{false, FromGameText(currentName) +
                                             Pick(Texts::ExportNotFoundSuffix, isGerman)};
    case WriteOutcome::ExportOtherNorn:
        return message(Texts::ExportOtherNorn);
    case WriteOutcome::ExportTooSmall:
        return message(Texts::ExportTooSmall);
    case WriteOutcome::ExportNoRecord:
        return message(Texts::ExportNoRecord);
    case WriteOutcome::FieldTooLong:
        return message(Texts::FieldTooLong);
    case WriteOutcome::FileEndsEarly:
        return error(Texts::FileEndsEarly);
    case WriteOutcome::WrittenNotConfirmed:
        return error(Texts::WrittenNotConfirmed);
    case WriteOutcome::ReadingWouldChange:
        return error(Texts::ReadingWouldChange);
    case WriteOutcome::WriteFailed:
        // WriteFailed leaves the switch for the final return, as would a value outside the listed
        // cases, so every path ends with a result.
        break;
    }
    return error(Texts::WriteFailed);
}

} // namespace sippora
