#pragma once

#include "core/data/NornData.h"
#include "core/familytree/TreeTextTranslation.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// Texts the tree appends to a norn placed under a node "?". Always written in
// German by a build; language switches translate them with the names.
inline constexpr std::string_view FatherUnknownSuffix = " (Vater?)";
inline constexpr std::string_view MotherUnknownSuffix = " (Mutter?)";
inline constexpr std::string_view ParentsUnknownSuffix = " (Eltern?)";

// The family tree of the tree page, held as shared subtrees.
//
// The tree it stands for: the founders (Generation 1) at the top level in
// table order, then a node "?"; then every other record c, in table order,
// becomes the last child of every node present at its turn whose text equals
// c.FatherName and, after that, of every such node whose text equals
// c.MotherName. Under a node "?" the child reads c.Name + " (Eltern?)" when
// both parent names are "?", else c.Name + " (Vater?)" (placed for the father)
// or c.Name + " (Mutter?)" (for the mother); elsewhere it reads c.Name. Nodes
// are found by text, so a parent shown n times receives the child n times and
// whole branches repeat: a norn of generation g with two known parents shows
// up about 2^(g-1) times.
//
// Why it is small anyway: a node's children depend only on its text and on
// the turn at which it was placed. They are the records after that turn that
// name the text as a parent, so they form a suffix of one list per text, and
// every repetition of a branch is the same shared node. There are at most two
// shared nodes per record plus the top level. Turns strictly increase from a
// node to its children, so the structure has no cycles even when a damaged
// register names a norn as its own ancestor; every walk here ends after at
// most one step per record.
//
// Nodes are handles valid until the next build. Texts are Windows-1252 bytes
// and are read as currently shown: every language switch since the build is
// applied in order, lazily, to the text a caller asks for. Not thread-safe
// (the shown texts are cached on first use).
class FamilyTree {
public:
    using Node = std::uint32_t;
    // Rows from the top level down to one node: the top-level row first, then
    // the node's row among its parent's children at each level.
    using RowPath = std::vector<std::uint32_t>;

    // The largest row count; a subtree with more rows reports this.
    static constexpr std::uint64_t SaturatedRows = UINT64_MAX;

    // A tree with no nodes, as before the first build.
    FamilyTree() = default;
    // BuildFamilyTree: the tree of the table, with the German suffixes and no
    // language switch. Reads Name, FatherName, MotherName and Generation.
    explicit FamilyTree(const NornData& data);

    // False only before the first build; a built tree always has the node "?".
    bool hasNodes() const { return !topLevel_.empty(); }

    std::size_t topLevelCount() const { return topLevel_.size(); }
    Node topLevel(std::size_t row) const { return topLevel_[row]; }

    std::size_t childCount(Node node) const {
        return nodes_[node].ChildrenEnd - nodes_[node].FirstChild;
    }
    Node child(Node node, std::size_t row) const {
        return nodes_[node].FirstChild + static_cast<Node>(row);
    }

    // The node's text as shown now, valid until the next build or language
    // switch (a text read again after a switch takes it in).
    std::string_view text(Node node) const { return shownText(nodes_[node].Text); }

    // The node and all its descendants, saturating at SaturatedRows.
    std::uint64_t subtreeRows(Node node) const { return rows_[node]; }
    // Every row of the fully expanded tree, saturating.
    std::uint64_t totalRows() const;

    // The tree step of a language switch: from now on every text reads as if
    // TranslateTreeText(text, to) had been applied to every node.
    void switchLanguage(TreeLanguage to) { switches_.push_back(to); }

    // SelectTreeNode's search: the first node in top-to-bottom order (a node
    // before its children, depth first) whose shown text contains `part`,
    // case-sensitively. An empty `part` matches no node. Linear in the shared
    // structure however many rows the tree has; no depth limit.
    std::optional<RowPath> findFirstContaining(std::string_view part) const;

    // The norn a node stands for: its record's position in the table
    // (counted from 0), NoNorn for a node "?".
    static constexpr std::uint32_t NoNorn = UINT32_MAX;
    std::uint32_t norn(Node node) const { return norns_[node]; }

    // Repeated ancestors: the rows to the first node in top-to-bottom order
    // that stands for `norn`; nothing when the norn is not in the tree. Every
    // other row of the norn shows it again ("appears above"). Worked out on
    // the first call, in one walk that opens each shared node once: a shared
    // node met again holds only norns already met at its first place.
    std::optional<RowPath> firstOccurrence(std::uint32_t norn) const;
    // Whether the row at `path` stands for a norn that appears above it.
    bool appearsAbove(const RowPath& path) const;

private:
    void findFirstOccurrences() const;

    struct SharedNode {
        std::uint32_t Text; // a stored text's number
        Node FirstChild;    // children are [FirstChild, ChildrenEnd)
        Node ChildrenEnd;   // end of the children list of the text
        Node SiblingsEnd;   // end of the list this node belongs to
    };

    std::string_view storedText(std::uint32_t text) const;
    std::string_view shownText(std::uint32_t text) const;

    std::vector<SharedNode> nodes_;
    std::vector<Node> topLevel_;
    // Every node that has a parent, children before parents (turns falling):
    // the order in which a per-node value that depends on the children can be
    // computed in one pass.
    std::vector<Node> bottomUp_;
    std::vector<std::uint64_t> rows_;
    std::vector<std::uint32_t> norns_; // per node
    std::size_t recordCount_ = 0;

    // Per record, the node of its first row; per node first met, the node of
    // the row above it there and its row number (NoNode at the top level).
    mutable std::vector<Node> firstNodeOfNorn_;
    mutable std::vector<Node> firstParent_;
    mutable std::vector<std::uint32_t> firstRow_;
    mutable bool occurrencesFound_ = false;

    // The texts of the nodes as built, one after another (each stored
    // once), and where each ends: a text's number is its place here.
    std::string textBytes_;
    std::vector<std::uint32_t> textEnds_;
    std::vector<TreeLanguage> switches_;
    // Per text: its form after the first shownSwitches_[t] switches.
    mutable std::vector<std::string> shownTexts_;
    mutable std::vector<std::uint32_t> shownSwitches_;
};

} // namespace sippora
