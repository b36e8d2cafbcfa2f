// NornList in table or alphabetical order, and the name search in NornEdit.

#include "core/text/NameCollation.h"
#include "core/text/Windows1252.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/mainwindow/NornForm.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace sippora {
namespace {

// Only the letters a-z become capitals, as the search compares them.
QString UpperAsciiLetters(QString text) {
    for (auto& c : text) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return text;
}

} // namespace

bool TNornForm::Alphabetical() const {
    return CheckBox->isChecked();
}

void TNornForm::sortNornList() {
    NornList->names().reorder(AlphabeticalOrder(NornList->names().names()));
}

void TNornForm::CheckBoxClick() {
    WaitCursor hourglass;
    if (Alphabetical()) {
        sortNornList();
        Alphabetisch1->setChecked(true);
        NornList->selectRow(NornList->names().firstEqual(CurrentName));
    } else {
        NornList->names().clear();
        FillNornList();
        SelectCurrentInNornList();
        Alphabetisch1->setChecked(false);
    }
    if (PageControl1->currentWidget() == StammSheet && treeHasNodes()) {
        if (const auto selected = NornList->selectedName()) {
            CurrentName = CutText(*selected, NameLength);
            selectTreeNode(CurrentName);
        }
    }
}

void TNornForm::Alphabetisch1Click() {
    // The menu item has flipped its check mark; the check box follows, and
    // its handler orders the list, so both end in the same state.
    const bool alphabetical = Alphabetisch1->isChecked();
    if (CheckBox->isChecked() != alphabetical) {
        CheckBox->setChecked(alphabetical);
    } else {
        CheckBoxClick();
    }
}

void TNornForm::NornEditKeyPress() {
    const QString typed = NornEdit->text();
    const std::string text = ToGameText(typed);
    // A character the game's names cannot hold matches no name (it must not
    // turn into the '?' of an unknown parent).
    const bool representable = FromGameText(text) == typed;
    const int row =
        representable ? NornList->names().firstContainingFolded(text) : NameListModel::NotFound;
    if (row != NameListModel::NotFound) {
        CurrentName = CutText(NornList->names().name(row), NameLength);
        showNornEditText(CurrentName);
        ShowNornByName();
        return;
    }
    services_.Dialogs.ShowInformation(this, UpperAsciiLetters(typed.left(int(NameLength))) +
                                                Pick(Texts::NoSuchNorn, IsGerman));
    showNornEditText(CurrentName);
}

} // namespace sippora
