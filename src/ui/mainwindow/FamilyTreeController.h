#pragma once

#include "core/data/NornData.h"
#include "core/familytree/TreeTextTranslation.h"
#include "ui/mainwindow/FamilyTreeModel.h"

#include <optional>
#include <QObject>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QPoint;
class QTreeView;

namespace sippora {

// The tree page's operations on TreeView1, for the main window:
//
//   FormCreate, Aktualisieren1Click (F3)  -> BuildFamilyTree(NornTable)
//   before the parent entry changes the table -> buildPendingTree()
//   PageControl1Change, tree page          -> enterTreePage(NornList's selected entry)
//   NornListClick on the tree page         -> if hasNodes(): SelectTreeNode(CurrentName)
//   Deutsch1Click / English1Click, step 5  -> switchLanguage(German / English)
//   TreeView1Click                         -> selectedNodeText(), then NornList's
//                                             entry by FindTreeNodeEntry
//
// Texts cross this interface as the game's Windows-1252 bytes, like the
// norn table.
class FamilyTreeController : public QObject {
    Q_OBJECT

public:
    // The most rows ExpandAll lays out. The tree of a long inbred line has
    // more rows than any view can hold (2^98 for 99 generations), so "expand
    // everything" opens the tree from the top, in top-to-bottom order, as far
    // as this many rows; the nodes below stay collapsed and open on demand.
    // A few thousand rows keep expanding and painting well under a tenth of a
    // second while filling many screens.
    static constexpr int ExpandAllRowBound = 5000;

    // Gives TreeView1 (not owned) the tree's model and the tree page's
    // settings: read-only, one selected row at a time, indentation 19 design pixels, no
    // header, rows of equal height.
    explicit FamilyTreeController(QTreeView* TreeView1, QObject* parent = nullptr);

    FamilyTreeModel* model() const { return model_; }

    // Rebuilds the tree from the table; the view shows it collapsed, with
    // nothing selected, and German suffixes until the next language switch.
    // The work is done when the tree is first needed (the page is shown, a
    // node is searched, a row is read), from the table as it is then.
    void BuildFamilyTree(const NornData& data);
    // Builds a pending tree from the table as it is now, before the caller
    // changes the table in place without a rebuild.
    void buildPendingTree() { model_->buildPending(); }

    // Expands every node reached in top-to-bottom order (a node before its
    // children, depth first) while the rows laid out stay within rowBound,
    // and stops at the first node whose children would go beyond it. Nodes
    // the user collapsed above that point open again; nodes below it keep
    // their state.
    void ExpandAll(int rowBound = ExpandAllRowBound);

    // Selects the first node in top-to-bottom order over the whole tree (no
    // bound: the node may lie far below what ExpandAll opened) whose shown
    // text contains `text`, case-sensitively; expands the way to it, scrolls
    // to it and gives TreeView1 the keyboard focus. Returns false, and
    // changes nothing, when no node matches; an empty text matches none.
    bool SelectTreeNode(std::string_view text);

    // The tree step of PageControl1Change: ExpandAll, then SelectTreeNode
    // with the entry selected in NornList, if one is.
    void enterTreePage(const std::optional<std::string>& selectedNornListEntry);

    // The tree texts step of a language switch.
    void switchLanguage(TreeLanguage to);

    // The selected node's text as shown (Windows-1252), for TreeView1Click;
    // nothing when no node is selected.
    std::optional<std::string> selectedNodeText() const;

    // False only before the first build; a built tree always has "?".
    bool hasNodes() const { return model_->tree().hasNodes(); }

    // The pop-up command of a repeated norn's row ("Zum ersten Vorkommen"):
    // selects the first row of the row's norn. False, changing nothing, for
    // a row that is the first of its norn.
    bool goToFirstOccurrence(const QModelIndex& row);

signals:
    // The pop-up menu of a repeated row is about to be shown (for tests).
    void firstOccurrenceMenuShown(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the view lay itself out once, when next needed, instead of after
    // every single expand(): with a layout pending, QTreeView only records
    // the expanded indexes.
    void deferLayout();
    void selectPath(const FamilyTree::RowPath& path);
    void showPopup(const QPoint& at);

    QTreeView* view_;
    FamilyTreeModel* model_;
    bool german_ = true;
};

} // namespace sippora
