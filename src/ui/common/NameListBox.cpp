/*
 * Wraps a list view around its own NameListModel with single selection, no editing and no
 * horizontal scrolling. It emits userClicked only for changes the user makes: clicks are forwarded
 * directly, and key presses compare the selected row before and after.
 */
#include "ui/common/NameListBox.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

namespace sippora {

NameListBox::NameListBox(QWidget* parent) : QListView(parent) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // A click on an entry emits userClicked even when that entry was already selected.
    connect(this, &QAbstractItemView::clicked, this, &NameListBox::userClicked);
}

int NameListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? NameListModel::NotFound : selected.first().row();
}

std::optional<std::string> NameListBox::selectedName() const {
    const int row = selectedRow();
    if (row == NameListModel::NotFound) {
        return std::nullopt;
    }
    return std::string(model_.name(row));
}

void NameListBox::selectRow(int row) {
    if (row < 0 || row >= model_.count()) {
        clearListSelection();
        return;
    }
    const QModelIndex index = model_.index(row);
    // Moves the current index together with the selection, so keyboard moves go on from this row.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void NameListBox::clearListSelection() {
    selectionModel()->clearSelection();
}

void NameListBox::keyPressEvent(QKeyEvent* event) {
    const int before = selectedRow();
    QListView::keyPressEvent(event);
    const int after = selectedRow();
    // A key that leaves the selection where it was, or leaves nothing selected, raises nothing.
    if (after != NameListModel::NotFound && after != before) {
        emit userClicked();
    }
}

} // namespace sippora
