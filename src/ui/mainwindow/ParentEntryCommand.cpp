#include "ui/mainwindow/ParentEntryCommand.h"

#include "core/data/ParentUpdate.h"
#include "core/family/ParentChoice.h"
#include "ui/common/GameText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/mainwindow/ParentUpdateReport.h"

namespace sippora {
namespace {

// The longest folder an export file is looked for in, "\" included.
constexpr std::size_t LongestExportFolder = 255;

// Tells the player what an update achieved (ReportParentUpdate).
void ReportUpdate(UserDialogs& dialogs, QWidget* parent, WriteOutcome outcome, UpdatedFile file,
                  bool isGerman, const std::string& currentName) {
    const std::optional<ParentUpdateReport> report =
        ReportParentUpdate(outcome, file, isGerman, currentName);
    if (!report) {
        return;
    }
    if (report->IsError) {
        dialogs.ShowError(parent, report->Text);
    } else {
        dialogs.ShowMessage(parent, report->Text);
    }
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
        FitsGameText(typed) ? FindParentByPart(data, ToGameText(typed)) : std::nullopt;
    if (!found) {
        dialogs_.ShowMessage(window, typed + Pick(Texts::ParentNotFound, isGerman));
        return;
    }
    const NornRecord parent = data.NornTable[*found];
    const std::string parentName(data.text(parent.Name));
    const std::string parentMoniker(data.text(parent.Moniker));
    if (WouldBeOwnParent(data, parent, current.Name, current.Moniker)) {
        dialogs_.ShowMessage(window,
                             Pick(Texts::OwnParent, isGerman).arg(FromGameText(parentName)));
        return;
    }

    AssignParentToNamesakes(data, current.Name, kind, parent);
    tableChanged(parentName);

    // The table keeps the parent whatever the files' updates achieve.
    ReportUpdate(
        dialogs_, window,
        SetRegisterParent(files_, data.MainDirectory, parentMoniker, current.Moniker, kind),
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

    WriteOutcome exported;
    {
        WaitCursor hourglass;
        exported =
            SetExportParent(files_, folder, current.Name, parentMoniker, current.Moniker, kind);
    }
    ReportUpdate(dialogs_, window, exported, UpdatedFile::Export, isGerman, current.Name);
}

} // namespace sippora
