#pragma once

#include "core/familytree/FamilyTree.h"
#include "core/familytree/TreeTextTranslation.h"
#include "support/TextRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sippora::testing {

// The family tree as a plain tree of nodes, built the literal way: every norn
// after the founders is compared with every node present at its turn. Its
// size and building time grow with the number of repetitions, so it serves
// only as the reference for small tables in tests and as the slow side of the
// benchmark.
struct ReferenceNode {
    std::string text;
    std::uint32_t norn = FamilyTree::NoNorn; // the record placed here
    std::vector<std::unique_ptr<ReferenceNode>> children;

    ReferenceNode* addChild(std::string childText, std::uint32_t childNorn) {
        children.push_back(std::make_unique<ReferenceNode>());
        children.back()->text = std::move(childText);
        children.back()->norn = childNorn;
        return children.back().get();
    }
};

class ReferenceTree {
public:
    explicit ReferenceTree(const std::vector<testing::TextRecord>& NornTable) {
        for (std::uint32_t i = 0; i < NornTable.size(); ++i) {
            if (NornTable[i].Generation == 1) {
                root_.addChild(NornTable[i].Name, i);
            }
        }
        root_.addChild(std::string(UnknownParent), FamilyTree::NoNorn);
        for (std::uint32_t i = 0; i < NornTable.size(); ++i) {
            const testing::TextRecord& c = NornTable[i];
            if (c.Generation == 1) {
                continue;
            }
            // Taken before placing, so that the nodes added for c are not
            // visited again for c.
            for (ReferenceNode* n : preorder()) {
                if (n->text == c.FatherName) {
                    if (n->text == UnknownParent) {
                        n->addChild(c.Name + std::string(c.MotherName == UnknownParent
                                                             ? ParentsUnknownSuffix
                                                             : FatherUnknownSuffix),
                                    i);
                    } else {
                        n->addChild(c.Name, i);
                    }
                }
                if (n->text == c.MotherName) {
                    if (n->text == UnknownParent) {
                        n->addChild(c.Name + std::string(c.FatherName == UnknownParent
                                                             ? ParentsUnknownSuffix
                                                             : MotherUnknownSuffix),
                                    i);
                    } else {
                        n->addChild(c.Name, i);
                    }
                }
            }
        }
    }

    const std::vector<std::unique_ptr<ReferenceNode>>& topLevel() const { return root_.children; }

    // Every node, a node before its children, depth first.
    std::vector<ReferenceNode*> preorder() {
        std::vector<ReferenceNode*> nodes;
        std::function<void(ReferenceNode&)> visit = [&](ReferenceNode& node) {
            for (auto& child : node.children) {
                nodes.push_back(child.get());
                visit(*child);
            }
        };
        visit(root_);
        return nodes;
    }

    std::size_t nodeCount() { return preorder().size(); }

    // The language switch, on every node in top-to-bottom order.
    void switchLanguage(TreeLanguage to) {
        for (ReferenceNode* node : preorder()) {
            node->text = TranslateTreeText(node->text, to);
        }
    }

    // The rows to the first node in top-to-bottom order whose text contains part.
    std::optional<FamilyTree::RowPath> findFirstContaining(std::string_view part) const {
        if (part.empty()) {
            return std::nullopt;
        }
        FamilyTree::RowPath path;
        std::function<bool(const ReferenceNode&)> search = [&](const ReferenceNode& node) {
            for (std::size_t row = 0; row < node.children.size(); ++row) {
                path.push_back(static_cast<std::uint32_t>(row));
                const ReferenceNode& child = *node.children[row];
                if (child.text.find(part) != std::string::npos || search(child)) {
                    return true;
                }
                path.pop_back();
            }
            return false;
        };
        if (search(root_)) {
            return path;
        }
        return std::nullopt;
    }

    // Every row with its path, top to bottom.
    std::vector<std::pair<FamilyTree::RowPath, const ReferenceNode*>> rows() const {
        std::vector<std::pair<FamilyTree::RowPath, const ReferenceNode*>> all;
        FamilyTree::RowPath path;
        std::function<void(const ReferenceNode&)> visit = [&](const ReferenceNode& node) {
            for (std::size_t row = 0; row < node.children.size(); ++row) {
                path.push_back(static_cast<std::uint32_t>(row));
                all.emplace_back(path, node.children[row].get());
                visit(*node.children[row]);
                path.pop_back();
            }
        };
        visit(root_);
        return all;
    }

private:
    ReferenceNode root_;
};

} // namespace sippora::testing
