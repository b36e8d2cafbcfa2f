// The tree page's part in the main window: building the tree, expanding it,
// finding a norn's node and following a click on a node.

#include "ui/mainwindow/NornForm.h"

namespace sippora {

void TNornForm::BuildFamilyTree() {}

bool TNornForm::treeHasNodes() const {
    return false;
}

void TNornForm::expandWholeTree() {}

void TNornForm::selectTreeNode(const std::string& /*text*/) {}

} // namespace sippora
