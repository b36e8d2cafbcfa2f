#pragma once

#include <QAbstractListModel>
#include <QIcon>

namespace sippora {

// The items of the generation page's list view: item k (counted from 0)
// reads "k+1.Gen" and stands for generation k + 1, each with the one picture
// of the window's image list. Rows are made only when shown, so a register
// of a very deep lineage costs no widgets.
class GenerationListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit GenerationListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Makes items 1.Gen .. count.Gen; 0 empties the view.
    void setGenerationCount(int count);
    void setPicture(const QIcon& picture);

    // The number written in front of the first "." of the item's caption.
    static int GenerationOfItem(const QModelIndex& item) { return item.row() + 1; }

private:
    int count_ = 0;
    QIcon picture_;
};

} // namespace sippora
