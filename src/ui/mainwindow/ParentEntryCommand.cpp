#include "ui/mainwindow/ParentEntryCommand.h"

#include "core/data/ParentUpdate.h"
#include "core/family/ParentChoice.h"
#include "ui/common/GameText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"

namespace sippora {
namespace {

// The longest folder an export file is looked for in, "\" included.
constexpr std::size_t LongestExportFolder = 255;

enum class UpdatedFile { Register, Export };

// Tells the player what an update of the register or the export file
// achieved. A changed export file is confirmed; a changed register, and an
// empty one (a fresh installation), are reported by silence. A file shorter
// than its contents claim, or a failed write, is an error of the file rather
// than an answer about the norn.
void ReportUpdate(UserDialogs& dialogs, QWidget* parent, ParentUpdateOutcome outcome,
                  UpdatedFile file, bool isGerman, const std::string& currentName) {
    const auto message = [&](const UiText& text) {
        dialogs.ShowMessage(parent, Pick(text, isGerman));
    };
    switch (outcome) {
    case ParentUpdateOutcome::Done:
        if (file == UpdatedFile::Export) {
            message(Texts::ExportChanged);
        }
        return;
    case ParentUpdateOutcome::EmptyRegister:
        return;
    case ParentUpdateOutcome::RegisterNotOpened:
        return message(Texts::RegisterNotOpenedForUpdate);
    case ParentUpdateOutcome::NoRegisterEntry:
        return message(Texts::NoRegisterEntry);
    case ParentUpdateOutcome::ExportNotFound:
        return dialogs.ShowMessage(parent, FromGameText(currentName) +
                                               Pick(Texts::ExportNotFoundSuffix, isGerman));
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
        return dialogs.ShowError(parent, Pick(Texts::FileEndsEarly, isGerman));
    case ParentUpdateOutcome::WrittenNotConfirmed:
        return dialogs.ShowError(parent, Pick(Texts::WrittenNotConfirmed, isGerman));
    case ParentUpdateOutcome::ReadingWouldChange:
        return dialogs.ShowError(parent, Pick(Texts::ReadingWouldChange, isGerman));
    case ParentUpdateOutcome::WriteFailed:
        break;
    }
    dialogs.ShowError(parent, Pick(Texts::WriteFailed, isGerman));
}

} // namespace

ParentEntryCommand::ParentEntryCommand(GameFiles& files, UserDialogs& dialogs)
    : files_(files), dialogs_(dialogs) {}

void ParentEntryCommand::run(QWidget* window, ParentKind kind, NornData& data, CurrentNorn current,
                             bool isGerman, const TableChanged& tableChanged) {
    const bool isMother = kind == ParentKind::Mother;
    const QString caption = Pick(Texts::InputCaption, isGerman);

    const std::optional<QString> answer = dialogs_.AskText(
        window, caption, Pick(isMother ? Texts::AskMotherName : Texts::AskFatherName, isGerman),
        QString(), static_cast<int>(NameLength));
    if (!answer || answer->isEmpty()) {
        return;
    }
    const QString typed = answer->left(static_cast<qsizetype>(NameLength));
    // A text with characters that no game name can hold (outside
    // Windows-1252) means no record; converted, they would become "?" and
    // match names they do not occur in.
    const std::optional<std::size_t> found =
        FitsGameText(typed) ? FindParentByPart(data.NornTable, ToGameText(typed)) : std::nullopt;
    if (!found) {
        dialogs_.ShowMessage(window, typed + Pick(Texts::ParentNotFound, isGerman));
        return;
    }
    const NornRecord parent = data.NornTable[*found];
    if (WouldBeOwnParent(parent, current.Name, current.Moniker)) {
        dialogs_.ShowMessage(window,
                             Pick(Texts::OwnParent, isGerman).arg(FromGameText(parent.Name)));
        return;
    }

    AssignParentToNamesakes(data.NornTable, current.Name, kind, parent);
    tableChanged(parent.Name);

    // The table keeps the parent whatever the files' updates achieve.
    ReportUpdate(
        dialogs_, window,
        SetRegisterParent(files_, data.MainDirectory, parent.Moniker, current.Moniker, kind),
        UpdatedFile::Register, isGerman, current.Name);

    if (!dialogs_.AskYesNo(window, Pick(Texts::AskCertificate, isGerman))) {
        return;
    }
    // The folder is typed as the game's installation names folders (a
    // Windows path) or as a path of this computer starting with "/"; the
    // platform finds the file either way.
    const std::optional<QString> folderAnswer =
        dialogs_.AskText(window, caption, Pick(Texts::AskExportFolder, isGerman),
                         FromGameText(data.MainDirectory), static_cast<int>(LongestExportFolder));
    if (!folderAnswer) {
        return;
    }
    std::string folder = ToGameText(*folderAnswer);
    if (!folder.ends_with('\\')) {
        folder += '\\';
    }
    folder = CutText(folder, LongestExportFolder);

    ParentUpdateOutcome exported;
    {
        WaitCursor hourglass;
        exported =
            SetExportParent(files_, folder, current.Name, parent.Moniker, current.Moniker, kind);
    }
    ReportUpdate(dialogs_, window, exported, UpdatedFile::Export, isGerman, current.Name);
}

} // namespace sippora
