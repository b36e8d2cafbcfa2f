/*
 * Presents a FamilyTree as a one-column Qt item model that is built lazily. BuildFamilyTree only
 * records the table and resets the model. The first call that needs the tree builds it through
 * buildPending and replays any language switches made in the meantime; tree() triggers this, and
 * rowCount, index and data all go through tree(). index() makes each Row on demand and keeps it in
 * a deque, so its address stays valid until the next reset, because every QModelIndex carries that
 * address. parent() and pathOf follow the Row links upward, and switchLanguage walks the rows
 * already made downward to announce changed texts.
 */
#include "ui/mainwindow/FamilyTreeModel.h"

#include "core/text/Windows1252.h"
#include "ui/common/Texts.h"

#include <algorithm>
#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace sippora {

FamilyTreeModel::FamilyTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

FamilyTreeModel::~FamilyTreeModel() = default;

void FamilyTreeModel::BuildFamilyTree(const NornData& data) {
    // The reset brackets the freeing of every Row, so views drop their indexes before the Row
    // objects those indexes point to are gone.
    beginResetModel();
    topSlots_.clear();
    rows_.clear();
    tree_ = FamilyTree();
    pendingTable_ = &data;
    // Switches made before this call are dropped, so the new tree starts with German texts;
    // german_, the tooltips' language, keeps its value.
    pendingSwitches_.clear();
    endResetModel();
}

// This is const because tree() is const; the members it writes are mutable.
void FamilyTreeModel::buildPending() const {
    if (pendingTable_ == nullptr) {
        return;
    }
    tree_ = FamilyTree(*pendingTable_);
    pendingTable_ = nullptr;
    // The switches are replayed in the order they were made, so the last one decides the texts:
    // German, English, German leaves German.
    for (const TreeLanguage to : pendingSwitches_) {
        tree_.switchLanguage(to);
    }
    pendingSwitches_.clear();
}

const FamilyTree& FamilyTreeModel::tree() const {
    buildPending();
    return tree_;
}

void FamilyTreeModel::switchLanguage(TreeLanguage to) {
    // This is set even while a build is pending, so tooltips switch at once while the texts switch
    // only after the build.
    german_ = to == TreeLanguage::German;
    if (pendingTable_ != nullptr) {
        // Nothing shown yet: the switch is applied after the build.
        pendingSwitches_.push_back(to);
        return;
    }
    tree_.switchLanguage(to);
    // Only rows that were made can be on screen or in a view's caches; each
    // group of siblings that was opened is announced as one range. A list of
    // pending groups instead of recursion: the tree can be as deep as the
    // table is long.
    std::vector<Row*> pending{nullptr};
    // The walk starts from nullptr, the top level. Each popped parent whose slots exist gets one
    // dataChanged covering slots 0 to size-1. Calling index() for the two ends of that range makes
    // those two rows if they did not exist yet.
    while (!pending.empty()) {
        Row* parent = pending.back();
        pending.pop_back();
        const auto& siblings = parent ? parent->children : topSlots_;
        if (siblings.empty()) {
            continue;
        }
        // The parent's index is built directly from its Row, because its row number and address
        // are already at hand.
        const QModelIndex parentIndex =
            parent ? createIndex(parent->row, 0, parent) : QModelIndex();
        emit dataChanged(index(0, 0, parentIndex),
                         index(static_cast<int>(siblings.size()) - 1, 0, parentIndex),
                         {Qt::DisplayRole});
        for (Row* row : siblings) {
            // A null slot is a row that was never made, so nothing below it can be on screen.
            if (row && !row->children.empty()) {
                pending.push_back(row);
            }
        }
    }
}

// An invalid index, or one without a Row, gives an empty string.
std::string FamilyTreeModel::nodeText(const QModelIndex& index) const {
    const Row* row = rowOf(index);
    return row ? std::string(tree().text(row->node)) : std::string();
}

FamilyTree::RowPath FamilyTreeModel::pathOf(const QModelIndex& index) const {
    FamilyTree::RowPath path;
    // This walks from the row up to the top level and collects the row numbers bottom-up. For the
    // third child (row 2) of top-level row 1 it collects {2, 1}, and the reverse below turns that
    // into {1, 2}.
    for (const Row* row = rowOf(index); row != nullptr; row = row->parent) {
        path.push_back(static_cast<std::uint32_t>(row->row));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool FamilyTreeModel::appearsAbove(const QModelIndex& index) const {
    // An invalid index returns false without building a pending tree.
    return index.isValid() && tree().appearsAbove(pathOf(index));
}

std::optional<FamilyTree::RowPath>
FamilyTreeModel::firstOccurrenceOf(const QModelIndex& index) const {
    const Row* row = rowOf(index);
    // A node with no norn has no first occurrence to go to.
    if (!row || tree().norn(row->node) == FamilyTree::NoNorn) {
        return std::nullopt;
    }
    return tree().firstOccurrence(tree().norn(row->node));
}

FamilyTreeModel::Row* FamilyTreeModel::rowOf(const QModelIndex& index) const {
    // The internal pointer is the Row address that index() and parent() passed to createIndex.
    return index.isValid() ? static_cast<Row*>(index.internalPointer()) : nullptr;
}

std::vector<FamilyTreeModel::Row*>& FamilyTreeModel::childSlots(Row* parent) const {
    auto& siblings = parent ? parent->children : topSlots_;
    // On first use the slot vector is sized to the node's child count, with every slot null. A
    // node with no children keeps an empty vector.
    if (siblings.empty()) {
        siblings.resize(parent ? tree().childCount(parent->node) : tree().topLevelCount(), nullptr);
    }
    return siblings;
}

QModelIndex FamilyTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex checks row and column against rowCount and columnCount, so the subscript below
    // stays in range.
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    Row* parentRow = rowOf(parent);
    // This takes a reference to the slot, so filling it records the new Row for every later call.
    Row*& slot = childSlots(parentRow)[static_cast<std::size_t>(row)];
    if (!slot) {
        const auto node = parentRow ? tree().child(parentRow->node, static_cast<std::size_t>(row))
                                    : tree().topLevel(static_cast<std::size_t>(row));
        // emplace_back on a deque never moves the elements already in it, so the addresses held by
        // earlier indexes stay valid.
        slot = &rows_.emplace_back(Row{parentRow, node, row, {}});
    }
    return createIndex(row, 0, slot);
}

QModelIndex FamilyTreeModel::parent(const QModelIndex& child) const {
    const Row* row = rowOf(child);
    // A top-level row has no parent row, so it gets the invalid index.
    if (!row || !row->parent) {
        return {};
    }
    return createIndex(row->parent->row, 0, row->parent);
}

int FamilyTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.column() > 0) {
        return 0;
    }
    const Row* row = rowOf(parent);
    return static_cast<int>(row ? tree().childCount(row->node) : tree().topLevelCount());
}

int FamilyTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool FamilyTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant FamilyTreeModel::data(const QModelIndex& index, int role) const {
    const Row* row = rowOf(index);
    if (!row) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // Texts are kept as Windows-1252 bytes and converted to UTF-8 for Qt only when shown.
        return QString::fromUtf8(Windows1252ToUtf8(tree().text(row->node)));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return appearsAbove(index) ? QVariant(Pick(Texts::TreeAppearsAbove, german_)) : QVariant();
    case Qt::DecorationRole:
        return appearsAbove(index) ? QVariant(appearsAboveMark()) : QVariant();
    default:
        return {};
    }
}

// One icon for every row: the style makes a new one at each call, and the
// view asks for it each time it measures or paints a row, so each call would
// read and decode the style's image files again.
const QIcon& FamilyTreeModel::appearsAboveMark() const {
    if (appearsAboveMark_.isNull()) {
        appearsAboveMark_ = QApplication::style()->standardIcon(QStyle::SP_ArrowUp);
    }
    return appearsAboveMark_;
}

// Leaves get ItemNeverHasChildren, which tells the view it never needs to ask such a row for
// children.
Qt::ItemFlags FamilyTreeModel::flags(const QModelIndex& index) const {
    const Row* row = rowOf(index);
    if (!row) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (tree().childCount(row->node) == 0) {
        flags |= Qt::ItemNeverHasChildren;
    }
    return flags;
}

} // namespace sippora
