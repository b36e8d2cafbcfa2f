#include "ui/mainwindow/ParentUpdateReport.h"

#include "ui/common/GameText.h"
#include "ui/common/Texts.h"

namespace sippora {

std::optional<ParentUpdateReport> ReportParentUpdate(ParentUpdateOutcome outcome, UpdatedFile file,
                                                     bool isGerman,
                                                     const std::string& currentName) {
    const auto message = [isGerman](const UiText& text) {
        return ParentUpdateReport{false, Pick(text, isGerman)};
    };
    const auto error = [isGerman](const UiText& text) {
        return ParentUpdateReport{true, Pick(text, isGerman)};
    };
    switch (outcome) {
    case ParentUpdateOutcome::Done:
        if (file == UpdatedFile::Export) {
            return message(Texts::ExportChanged);
        }
        return std::nullopt;
    case ParentUpdateOutcome::EmptyRegister:
        return std::nullopt;
    case ParentUpdateOutcome::RegisterNotOpened:
        return message(Texts::RegisterNotOpenedForUpdate);
    case ParentUpdateOutcome::NoRegisterEntry:
        return message(Texts::NoRegisterEntry);
    case ParentUpdateOutcome::ExportNotFound:
        return ParentUpdateReport{false, FromGameText(currentName) +
                                             Pick(Texts::ExportNotFoundSuffix, isGerman)};
    case ParentUpdateOutcome::ExportNotOpened:
        return message(Texts::ExportNotOpened);
    case ParentUpdateOutcome::ExportOtherNorn:
        return message(Texts::ExportOtherNorn);
    case ParentUpdateOutcome::ExportTooSmall:
        return message(Texts::ExportTooSmall);
    case ParentUpdateOutcome::ExportNoRecord:
        return message(Texts::ExportNoRecord);
    case ParentUpdateOutcome::FieldTooLong:
        return message(Texts::FieldTooLong);
    case ParentUpdateOutcome::FileEndsEarly:
        return error(Texts::FileEndsEarly);
    case ParentUpdateOutcome::WrittenNotConfirmed:
        return error(Texts::WrittenNotConfirmed);
    case ParentUpdateOutcome::ReadingWouldChange:
        return error(Texts::ReadingWouldChange);
    case ParentUpdateOutcome::WriteFailed:
        break;
    }
    return error(Texts::WriteFailed);
}

} // namespace sippora
