// The generation page: one item per generation, the names of the chosen one,
// and following the norn chosen in NornList.

#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/mainwindow/GenerationListModel.h"
#include "ui/mainwindow/NornForm.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QTabWidget>

namespace sippora {

// Deeper registers than this get a message instead of a list, as the
// program has always done.
static constexpr std::int32_t GenerationLimit = 100;

void TNornForm::ListView1Click() {
    const QModelIndexList selected = ListView1->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    GenList->names().clear();
    if (Data.MaxGeneration >= GenerationLimit) {
        services_.Dialogs.ShowMessage(this, Pick(Texts::TooManyGenerations, IsGerman));
        return;
    }
    const int generation = GenerationListModel::GenerationOfItem(selected.first());
    std::vector<std::string> names;
    for (const auto& record : Data.NornTable) {
        if (record.Generation == generation) {
            names.push_back(record.Name);
        }
    }
    GenList->names().setNames(std::move(names));
}

void TNornForm::GenListClick() {
    const std::optional<std::string> selected = GenList->selectedName();
    if (!selected) {
        return;
    }
    CurrentName = CutText(*selected, NameLength);
    NornList->clearListSelection();
    // The clicked norn's own entry; the first entry contained in the name
    // only when none is equal (then a shorter name such as Ann would stand
    // in for Anna).
    int row = NornList->names().firstEqual(CurrentName);
    if (row == NameListModel::NotFound) {
        row = NornList->names().firstContainedIn(CurrentName);
    }
    if (row == NameListModel::NotFound) {
        return;
    }
    NornList->selectRow(row);
    if (!Alphabetical() && row < Data.NornCount()) {
        // In table order entry k is record k + 1.
        ShowFamily(row + 1);
    } else {
        showNornEditText(CurrentName);
        ShowNornByName();
    }
}

void TNornForm::Generation1Click() {
    SetActivePage(GenSheet);
    PageControl1Change();
}

void TNornForm::SyncGenerationPage() {
    std::int32_t generation = 0;
    if (Alphabetical()) {
        if (const auto index = familyIndex_.FirstWithName(Data.NornTable, CurrentName)) {
            generation = Data.Record(*index).Generation;
        }
    } else {
        const int row = NornList->selectedRow();
        if (row != NameListModel::NotFound && row < Data.NornCount()) {
            generation = Data.Record(row + 1).Generation;
        }
    }

    ListView1->selectionModel()->clearSelection();
    if (generation >= 1 && generation <= generations_->rowCount()) {
        const QModelIndex item = generations_->index(generation - 1);
        ListView1->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
        ListView1->scrollTo(item);
        ListView1->setFocus();
        ListView1Click();
    }

    GenList->clearListSelection();
    int row = GenList->names().firstEqual(CurrentName);
    if (row == NameListModel::NotFound) {
        row = GenList->names().firstContaining(CurrentName);
    }
    GenList->selectRow(row);
}

} // namespace sippora
