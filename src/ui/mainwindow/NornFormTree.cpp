// The tree page's part in the main window: building the tree, entering the
// page, finding a norn's node and following a click on a node. The tree
// itself is FamilyTreeController's.

#include "core/familytree/FamilyTree.h"
#include "ui/common/NameListBox.h"
#include "ui/mainwindow/FamilyTreeController.h"
#include "ui/mainwindow/NornForm.h"

#include <array>
#include <QTreeView>
#include <string_view>

namespace sippora {
namespace {

// The norn a node stands for: its text without the suffix of a norn placed
// under "?", in either language. A norn without a name reads just the suffix.
std::string_view NodeName(std::string_view text) {
    static constexpr std::array<std::string_view, 6> Suffixes = {
        FatherUnknownSuffix, MotherUnknownSuffix, ParentsUnknownSuffix,
        " (father?)",        " (mother?)",        " (parents?)"};
    for (const auto suffix : Suffixes) {
        if (text.ends_with(suffix)) {
            return text.substr(0, text.size() - suffix.size());
        }
    }
    return text;
}

} // namespace

void TNornForm::createTreeController() {
    treeController_ = new FamilyTreeController(TreeView1, this);
    connect(TreeView1, &QAbstractItemView::clicked, this, &TNornForm::TreeView1Click);
}

void TNornForm::BuildFamilyTree() {
    treeController_->BuildFamilyTree(Data.NornTable);
}

bool TNornForm::treeHasNodes() const {
    return treeController_->hasNodes();
}

void TNornForm::enterTreePage(const std::optional<std::string>& selectedEntry) {
    treeController_->enterTreePage(selectedEntry);
}

void TNornForm::selectTreeNode(const std::string& text) {
    treeController_->SelectTreeNode(std::string_view(text));
}

void TNornForm::TreeView1Click() {
    const std::optional<std::string> node = treeController_->selectedNodeText();
    if (!node) {
        return;
    }
    NornList->clearListSelection();
    // The entry of the node's own norn; the first entry that the node's text
    // contains only when there is none (then a node Bo would go to an entry
    // B standing above it).
    const NameListModel& entries = NornList->names();
    int row = entries.firstEqual(*node);
    if (row == NameListModel::NotFound) {
        row = entries.firstEqual(NodeName(*node));
    }
    if (row == NameListModel::NotFound) {
        row = entries.firstContainedIn(*node);
    }
    if (row == NameListModel::NotFound) {
        return;
    }
    NornList->selectRow(row);
    showNornEditText(entries.name(row));
    ShowNornByName();
}

} // namespace sippora
