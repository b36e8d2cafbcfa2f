/*
 * Serves count_ rows without storing anything per row. Each row's caption comes from its row
 * number, and every row shows the same picture_. So setGenerationCount resets the model, while
 * setPicture only announces a change of decoration.
 */
#include "ui/mainwindow/GenerationListModel.h"

#include "core/family/Generations.h"

namespace sippora {

GenerationListModel::GenerationListModel(QObject* parent) : QAbstractListModel(parent) {}

int GenerationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant GenerationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(GenerationItemCaption(GenerationOfItem(index)));
    case Qt::DecorationRole:
        return picture_;
    default:
        return {};
    }
}

void GenerationListModel::setGenerationCount(int count) {
    beginResetModel();
    // Negative counts become 0, so rowCount never goes below zero.
    count_ = count < 0 ? 0 : count;
    endResetModel();
}

void GenerationListModel::setPicture(const QIcon& picture) {
    picture_ = picture;
    // With no rows there is no range to announce.
    if (count_ > 0) {
        emit dataChanged(index(0), index(count_ - 1), {Qt::DecorationRole});
    }
}

} // namespace sippora
