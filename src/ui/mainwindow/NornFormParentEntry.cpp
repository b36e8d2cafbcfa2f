// The parent entry: naming a norn's missing mother or father. The table and
// the family page take the parent at once, the norn's entry in "The Register"
// takes the parent's moniker without asking, and the norn's export file (the
// birth certificate) takes it when the player asks for it.
//
// These are the program's only writes to the player's game files. The core's
// updates (core/data/ParentUpdate.h) overwrite the bytes of one parent-moniker
// field in place or leave the file exactly as it was; this file turns their
// outcomes into messages and never touches a file itself.

#include "core/data/ParentKind.h"
#include "core/data/ParentUpdate.h"
#include "core/text/NameMatching.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/mainwindow/NornForm.h"

#include <QAction>
#include <QMenu>

namespace sippora {
namespace {

// The longest folder an export file is looked for in, "\" included.
constexpr std::size_t LongestExportFolder = 255;

// The record the player means by `typed`: the first in table order whose
// name contains it with a-z folded. A text with characters that no game
// name can hold (outside Windows-1252) means no record; converted, they
// would become "?" and match names they do not occur in.
const NornRecord* FindNamedParent(const std::vector<NornRecord>& table, const QString& typed) {
    const std::string part = ToGameText(typed);
    if (FromGameText(part) != typed) {
        return nullptr;
    }
    for (const NornRecord& record : table) {
        if (ContainsAsciiFolded(record.Name, part)) {
            return &record;
        }
    }
    return nullptr;
}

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
    case ParentUpdateOutcome::WriteFailed:
        break;
    }
    dialogs.ShowError(parent, Pick(Texts::WriteFailed, isGerman));
}

} // namespace

void TNornForm::connectParentEntry() {
    for (QAction* mother : {Mutter1, Mutter2}) {
        connect(mother, &QAction::triggered, this, &TNornForm::Mutter1Click);
    }
    for (QAction* father : {Vater1, Vater2}) {
        connect(father, &QAction::triggered, this, &TNornForm::Vater1Click);
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TNornForm::PopupMenu1Popup);
}

void TNornForm::PopupMenu1Popup() {
    Mutter1->setText(Pick(Texts::Mutter1, IsGerman));
    Vater1->setText(Pick(Texts::Vater1, IsGerman));
}

void TNornForm::Mutter1Click() {
    enterParent(ParentKind::Mother);
}

void TNornForm::Vater1Click() {
    enterParent(ParentKind::Father);
}

void TNornForm::enterParent(ParentKind kind) {
    const bool isMother = kind == ParentKind::Mother;
    UserDialogs& dialogs = services_.Dialogs;
    const QString caption = Pick(Texts::InputCaption, IsGerman);

    const std::optional<QString> answer = dialogs.AskText(
        this, caption, Pick(isMother ? Texts::AskMotherName : Texts::AskFatherName, IsGerman),
        QString(), static_cast<int>(NameLength));
    if (!answer || answer->isEmpty()) {
        return;
    }
    const QString typed = answer->left(static_cast<qsizetype>(NameLength));
    const NornRecord* parent = FindNamedParent(Data.NornTable, typed);
    if (parent == nullptr) {
        dialogs.ShowMessage(this, typed + Pick(Texts::ParentNotFound, IsGerman));
        return;
    }
    const std::string parentName = parent->Name;
    const std::string parentMoniker = parent->Moniker;

    // Every record named like the current norn takes the parent below, and
    // the files are changed by the current norn's moniker: a parent with
    // either would become its own parent, in the table or in the files.
    if (parentName == CurrentName || parentMoniker == CurrentMoniker) {
        dialogs.ShowMessage(this, Pick(Texts::OwnParent, IsGerman).arg(FromGameText(parentName)));
        return;
    }

    for (NornRecord& record : Data.NornTable) {
        if (record.Name != CurrentName) {
            continue;
        }
        (isMother ? record.MotherName : record.FatherName) = parentName;
        (isMother ? record.MotherMoniker : record.FatherMoniker) = parentMoniker;
    }
    NornTableChanged();

    // The page shows the new parent at once; the tree, the generations and
    // the parent flags follow at the next refresh (F3).
    NameListBox* parentList = isMother ? MumList : DadList;
    std::vector<std::string> shown = parentList->names().names();
    if (!shown.empty()) {
        shown.erase(shown.begin());
    }
    shown.push_back(parentName);
    parentList->names().setNames(std::move(shown));

    // The table keeps the parent whatever the files' updates achieve.
    ReportUpdate(
        dialogs, this,
        SetRegisterParent(services_.Files, Data.MainDirectory, parentMoniker, CurrentMoniker, kind),
        UpdatedFile::Register, IsGerman, CurrentName);

    if (!dialogs.AskYesNo(this, Pick(Texts::AskCertificate, IsGerman))) {
        return;
    }
    // The folder is typed as the game's installation names folders (a
    // Windows path) or as a path of this computer starting with "/"; the
    // platform finds the file either way.
    const std::optional<QString> folderAnswer =
        dialogs.AskText(this, caption, Pick(Texts::AskExportFolder, IsGerman),
                        FromGameText(Data.MainDirectory), static_cast<int>(LongestExportFolder));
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
        exported = SetExportParent(services_.Files, folder, CurrentName, parentMoniker,
                                   CurrentMoniker, kind);
    }
    ReportUpdate(dialogs, this, exported, UpdatedFile::Export, IsGerman, CurrentName);
}

} // namespace sippora
