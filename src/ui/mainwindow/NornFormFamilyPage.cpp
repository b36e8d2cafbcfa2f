// The family page: the current norn with its mother, father, partners,
// children and siblings, and the navigation by clicking a name.

#include "core/text/Windows1252.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/common/TitleBarColours.h"
#include "ui/mainwindow/NornForm.h"

#include <QLineEdit>
#include <QTabWidget>

namespace sippora {

void TNornForm::ShowFamily(std::int32_t index) {
    const NornRecord& r = Data.Record(index);
    // Relations come from the indexes, in the order the page defines; one
    // call costs time in proportion to the relatives, not to the table.
    NornFamily family = familyIndex_.FamilyOf(Data.NornTable, index);

    setWindowTitle(Pick(Texts::CaptionPrefix, IsGerman) + FromGameText(r.Name));

    QFont bold = NornEdit->font();
    bold.setBold(true);
    NornEdit->setFont(bold);
    QPalette palette = NornEdit->palette();
    palette.setColor(QPalette::Text, ActiveTitleBarColour());
    NornEdit->setPalette(palette);

    CurrentName = r.Name;
    showNornEditText(CurrentName);
    CurrentMoniker = r.Moniker;

    MumList->names().setNames({std::move(family.Mother)});
    DadList->names().setNames({std::move(family.Father)});
    PartnerList->names().setNames(std::move(family.Partners));
    ChildList->names().setNames(std::move(family.Children));
    SisterList->names().setNames(std::move(family.Siblings));

    SelectCurrentInNornList();
}

void TNornForm::ShowNornByName() {
    CurrentName = CutText(ToGameText(NornEdit->text()), NameLength);
    if (const auto index = familyIndex_.FirstWithName(Data.NornTable, CurrentName)) {
        ShowFamily(*index);
    }
}

void TNornForm::FillNornList() {
    NornList->clearListSelection();
    std::vector<std::string> names = NornList->names().names();
    names.reserve(names.size() + Data.NornTable.size());
    for (const auto& record : Data.NornTable) {
        names.push_back(record.Name);
    }
    NornList->names().setNames(std::move(names));
    if (Alphabetical()) {
        sortNornList();
    }
}

void TNornForm::SelectCurrentInNornList() {
    NornList->clearListSelection();
    const std::string text = ToGameText(NornEdit->text());
    // The entry of the name itself first; the first entry that contains the
    // text (a-z capitalised) only when no entry is that name, e.g. while the
    // edit holds a part typed for a search. So Ann stays highlighted as Ann
    // even below an entry Joanna.
    int row = NornList->names().firstEqual(text);
    if (row == NameListModel::NotFound) {
        row = NornList->names().firstContainingFolded(text);
    }
    NornList->selectRow(row);
}

void TNornForm::NornListClick() {
    const std::optional<std::string> selected = NornList->selectedName();
    QWidget* page = PageControl1->currentWidget();
    if (selected) {
        if (page == NornSheet) {
            CurrentName = CutText(*selected, NameLength);
        } else if (page == StammSheet) {
            if (treeHasNodes()) {
                CurrentName = CutText(*selected, NameLength);
                selectTreeNode(CurrentName);
            }
        } else if (page == GenSheet) {
            CurrentName = CutText(*selected, NameLength);
            SyncGenerationPage();
        }
        // On the statistics page the current norn stays.
    }
    showNornEditText(CurrentName);
    ShowNornByName();
}

void TNornForm::relationClick(NameListBox* list, bool ignoreUnknownParent) {
    const std::optional<std::string> selected = list->selectedName();
    if (ignoreUnknownParent && selected && *selected == UnknownParent) {
        list->clearListSelection();
        return;
    }
    if (selected) {
        CurrentName = CutText(*selected, NameLength);
    }
    showNornEditText(CurrentName);
    ShowNornByName();
}

void TNornForm::MumListClick() {
    relationClick(MumList, true);
}

void TNornForm::DadListClick() {
    relationClick(DadList, true);
}

void TNornForm::PartnerListClick() {
    relationClick(PartnerList, true);
}

void TNornForm::ChildListClick() {
    relationClick(ChildList, false);
}

void TNornForm::SisterListClick() {
    relationClick(SisterList, false);
}

void TNornForm::NornFamilie1Click() {
    SetActivePage(NornSheet);
    PageControl1Change();
}

void TNornForm::showNornEditText(const std::string& name) {
    NornEdit->setText(FromGameText(name));
}

} // namespace sippora
