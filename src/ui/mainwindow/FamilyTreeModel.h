#pragma once

#include "core/data/NornData.h"
#include "core/familytree/FamilyTree.h"

#include <deque>
#include <optional>
#include <QAbstractItemModel>
#include <QIcon>
#include <string>
#include <vector>

namespace sippora {

// The family tree (TreeView1's model): one read-only column over the shared
// subtrees of FamilyTree. A norn's branch may stand astronomically often in
// the tree, so rows are made only when the view asks for them: each row the
// view has seen is one small object naming its shared node, its parent row
// and its row number; nothing of a branch is copied per repetition. The rows
// live until the next build.
//
// The tree itself is built when first asked for (its rows, its texts, tree()),
// not when BuildFamilyTree is called: until then the model holds the table it
// was handed. A caller that is about to change that table in place and wants
// the tree to keep showing the table as it was (the parent entry, until F3)
// calls buildPending() first.
class FamilyTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit FamilyTreeModel(QObject* parent = nullptr);
    ~FamilyTreeModel() override;

    // BuildFamilyTree: replaces the whole tree (a model reset; attached views
    // stay usable and show it collapsed). German suffixes, whatever the
    // language: a rebuild forgets earlier language switches. The table must
    // stay alive, and unchanged until the tree has been built.
    void BuildFamilyTree(const NornData& data);
    // Builds the tree now if a build is pending; nothing otherwise.
    void buildPending() const;

    // The tree texts step of a language switch; shown rows are told that
    // their texts changed, every other row reads translated when shown.
    void switchLanguage(TreeLanguage to);

    const FamilyTree& tree() const;

    // The row's text as shown, in the game's Windows-1252 bytes.
    std::string nodeText(const QModelIndex& index) const;

    // The rows from the top level down to `index`.
    FamilyTree::RowPath pathOf(const QModelIndex& index) const;
    // Whether the row's norn stands in the tree above it already; such a row
    // carries a small mark and the tooltip "erscheint bereits oben".
    bool appearsAbove(const QModelIndex& index) const;
    // The rows to the first row of the norn that `index` stands for.
    std::optional<FamilyTree::RowPath> firstOccurrenceOf(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // One row the view has asked for.
    struct Row {
        Row* parent; // nullptr at the top level
        FamilyTree::Node node;
        int row;
        std::vector<Row*> children; // sized when the first child is asked for
    };

    Row* rowOf(const QModelIndex& index) const;
    std::vector<Row*>& childSlots(Row* parent) const;
    const QIcon& appearsAboveMark() const;

    // The table a pending build reads, with the language switches made since
    // it was handed in; null once built.
    mutable const NornData* pendingTable_ = nullptr;
    mutable std::vector<TreeLanguage> pendingSwitches_;
    mutable FamilyTree tree_;
    // Rows are made inside const calls (index() and the like) and stay at
    // their address, which each QModelIndex carries.
    mutable std::deque<Row> rows_;
    mutable std::vector<Row*> topSlots_;
    // The language of the tooltips; kept over rebuilds, unlike the texts'.
    bool german_ = true;
    // The mark of a norn that appears above, made when first shown.
    mutable QIcon appearsAboveMark_;
};

} // namespace sippora
