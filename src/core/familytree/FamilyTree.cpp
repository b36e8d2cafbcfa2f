#include "core/familytree/FamilyTree.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace sippora {
namespace {

constexpr FamilyTree::Node NoNode = std::numeric_limits<FamilyTree::Node>::max();

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > FamilyTree::SaturatedRows - b ? FamilyTree::SaturatedRows : a + b;
}

// Gives every distinct text the build meets a number of its own, dense and
// in the order met, so that the tree keeps only the texts it shows and
// compares numbers. Texts of the table are looked up by their number there;
// only a text the table lacks (a name with a suffix, a "?" no record names)
// is hashed, once per occurrence.
class TreeTexts {
public:
    explicit TreeTexts(const TextTable& table) : table_(table), numberOf_(table.size(), None) {}

    std::uint32_t operator()(TextId id) {
        std::uint32_t& number = numberOf_[id];
        if (number == None) {
            number = keep(table_.text(id));
        }
        return number;
    }

    std::uint32_t operator()(std::string text) {
        if (const TextId id = table_.find(text); id != TextTable::NoId) {
            return (*this)(id);
        }
        if (const auto it = others_.find(text); it != others_.end()) {
            return it->second;
        }
        const std::uint32_t number = keep(text);
        others_.emplace(std::move(text), number);
        return number;
    }

    // The texts kept, one after another, and where each ends.
    std::string releaseBytes() {
        bytes_.shrink_to_fit();
        return std::move(bytes_);
    }
    std::vector<std::uint32_t> releaseEnds() {
        ends_.shrink_to_fit();
        return std::move(ends_);
    }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    std::uint32_t keep(std::string_view text) {
        bytes_.append(text);
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        return static_cast<std::uint32_t>(ends_.size() - 1);
    }

    const TextTable& table_;
    std::vector<std::uint32_t> numberOf_; // per number of the table
    std::unordered_map<std::string, std::uint32_t> others_;
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

// One placement of the build: a record c becomes a child of every node whose
// text is parentText and that was placed before c's turn.
struct Placement {
    std::uint32_t ParentText;
    std::uint32_t ChildText;
    std::uint32_t Turn; // c's position in the table, counted from 1
};

} // namespace

FamilyTree::FamilyTree(const NornData& data) {
    const std::vector<NornRecord>& NornTable = data.NornTable;
    TreeTexts number(data.Texts);
    std::vector<Placement> placements;
    std::vector<std::uint32_t> topLevelTexts;
    std::vector<std::uint32_t> topLevelNorns;
    recordCount_ = NornTable.size();
    placements.reserve(2 * NornTable.size());
    for (std::size_t i = 0; i < NornTable.size(); ++i) {
        const NornRecord& norn = NornTable[i];
        if (norn.Generation == 1) {
            topLevelTexts.push_back(number(norn.Name));
            topLevelNorns.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        const auto turn = static_cast<std::uint32_t>(i + 1);
        const std::uint32_t name = number(norn.Name);
        // Under a node "?" the child's text tells which parents are unknown.
        const auto childText = [&](TextId parentName, TextId otherName,
                                   std::string_view ownSuffix) {
            if (data.text(parentName) != UnknownParent) {
                return name;
            }
            const auto suffix =
                data.text(otherName) == UnknownParent ? ParentsUnknownSuffix : ownSuffix;
            return number(std::string(data.text(norn.Name)) + std::string(suffix));
        };
        // The father's placement before the mother's: under a node that is
        // both (a text equal to both names) the father's child comes first.
        placements.push_back({number(norn.FatherName),
                              childText(norn.FatherName, norn.MotherName, FatherUnknownSuffix),
                              turn});
        placements.push_back({number(norn.MotherName),
                              childText(norn.MotherName, norn.FatherName, MotherUnknownSuffix),
                              turn});
    }
    topLevelTexts.push_back(number(std::string(UnknownParent)));
    topLevelNorns.push_back(NoNorn);
    textBytes_ = number.releaseBytes();
    textEnds_ = number.releaseEnds();

    // Node ids: the placements grouped by parent text (a counting sort, stable,
    // so each group keeps table order), then the top-level nodes. Group t is
    // the children list of every node with text t, [listStart[t], listStart[t + 1]).
    const std::size_t textCount = textEnds_.size();
    std::vector<Node> listStart(textCount + 1, 0);
    for (const Placement& p : placements) {
        ++listStart[p.ParentText + 1];
    }
    std::partial_sum(listStart.begin(), listStart.end(), listStart.begin());

    std::vector<Node> nodeOfPlacement(placements.size());
    std::vector<std::uint32_t> turnOfNode(placements.size());
    {
        std::vector<Node> next(listStart.begin(), listStart.end() - 1);
        for (std::size_t k = 0; k < placements.size(); ++k) {
            const Node id = next[placements[k].ParentText]++;
            nodeOfPlacement[k] = id;
            turnOfNode[id] = placements[k].Turn;
        }
    }

    nodes_.resize(placements.size() + topLevelTexts.size());
    norns_.resize(nodes_.size());
    for (std::size_t k = 0; k < placements.size(); ++k) {
        const Placement& p = placements[k];
        const Node begin = listStart[p.ChildText];
        const Node end = listStart[p.ChildText + 1];
        // Only the records after this node's turn reach it.
        const Node first = static_cast<Node>(
            std::upper_bound(turnOfNode.begin() + begin, turnOfNode.begin() + end, p.Turn) -
            turnOfNode.begin());
        nodes_[nodeOfPlacement[k]] = {p.ChildText, first, end, listStart[p.ParentText + 1]};
        norns_[nodeOfPlacement[k]] = p.Turn - 1;
    }
    for (std::size_t row = 0; row < topLevelTexts.size(); ++row) {
        const std::uint32_t text = topLevelTexts[row];
        const Node id = static_cast<Node>(placements.size() + row);
        nodes_[id] = {text, listStart[text], listStart[text + 1], id + 1};
        norns_[id] = topLevelNorns[row];
        topLevel_.push_back(id);
    }

    // Later placements first; of one record the mother's before the father's,
    // since the mother's can follow the father's in the same list.
    bottomUp_.reserve(placements.size());
    for (auto k = placements.size(); k-- > 0;) {
        bottomUp_.push_back(nodeOfPlacement[k]);
    }

    // rows_ of a node is 1 + the rows of its children, a suffix of a list:
    // rowsFrom[n] holds the rows of n and of the siblings after it.
    rows_.assign(nodes_.size(), 0);
    std::vector<std::uint64_t> rowsFrom(placements.size(), 0);
    const auto childRows = [&](Node node) {
        const SharedNode& n = nodes_[node];
        return n.FirstChild < n.ChildrenEnd ? rowsFrom[n.FirstChild] : 0;
    };
    for (const Node node : bottomUp_) {
        rows_[node] = SaturatingAdd(1, childRows(node));
        const bool lastInList = node + 1 >= nodes_[node].SiblingsEnd;
        rowsFrom[node] = SaturatingAdd(rows_[node], lastInList ? 0 : rowsFrom[node + 1]);
    }
    for (const Node node : topLevel_) {
        rows_[node] = SaturatingAdd(1, childRows(node));
    }
}

std::uint64_t FamilyTree::totalRows() const {
    std::uint64_t total = 0;
    for (const Node node : topLevel_) {
        total = SaturatingAdd(total, rows_[node]);
    }
    return total;
}

std::string_view FamilyTree::storedText(std::uint32_t text) const {
    const std::uint32_t begin = text == 0 ? 0 : textEnds_[text - 1];
    return std::string_view(textBytes_).substr(begin, textEnds_[text] - begin);
}

std::string_view FamilyTree::shownText(std::uint32_t text) const {
    if (switches_.empty()) {
        return storedText(text);
    }
    if (shownTexts_.size() != textEnds_.size()) {
        shownTexts_.assign(textEnds_.size(), std::string());
        shownSwitches_.assign(textEnds_.size(), 0);
    }
    std::uint32_t& applied = shownSwitches_[text];
    std::string& shown = shownTexts_[text];
    if (applied == 0) {
        shown = storedText(text);
    }
    for (; applied < switches_.size(); ++applied) {
        shown = TranslateTreeText(shown, switches_[applied]);
    }
    return shown;
}

std::optional<FamilyTree::RowPath> FamilyTree::findFirstContaining(std::string_view part) const {
    if (part.empty() || !hasNodes()) {
        return std::nullopt;
    }
    // Whether a text matches, decided once per distinct text.
    enum : char { Unknown, Yes, No };
    std::vector<char> textMatches(textEnds_.size(), Unknown);
    const auto matches = [&](Node node) {
        char& state = textMatches[nodes_[node].Text];
        if (state == Unknown) {
            state = text(node).find(part) != std::string_view::npos ? Yes : No;
        }
        return state == Yes;
    };

    // firstFound[n]: the first of n and the siblings after it whose subtree
    // holds a match, or NoNode. One pass, children before parents.
    std::vector<Node> firstFound(bottomUp_.size(), NoNode);
    const auto firstFoundChild = [&](Node node) {
        const SharedNode& n = nodes_[node];
        return n.FirstChild < n.ChildrenEnd ? firstFound[n.FirstChild] : NoNode;
    };
    for (const Node node : bottomUp_) {
        const bool holdsMatch = matches(node) || firstFoundChild(node) != NoNode;
        const bool lastInList = node + 1 >= nodes_[node].SiblingsEnd;
        firstFound[node] = holdsMatch ? node : lastInList ? NoNode : firstFound[node + 1];
    }

    for (std::size_t row = 0; row < topLevel_.size(); ++row) {
        Node node = topLevel_[row];
        if (!matches(node) && firstFoundChild(node) == NoNode) {
            continue;
        }
        // Down the first child that holds a match until the node matches
        // itself; turns rise at every step, so this ends.
        RowPath path{static_cast<std::uint32_t>(row)};
        while (!matches(node)) {
            const Node next = firstFoundChild(node);
            path.push_back(next - nodes_[node].FirstChild);
            node = next;
        }
        return path;
    }
    return std::nullopt;
}

void FamilyTree::findFirstOccurrences() const {
    if (occurrencesFound_) {
        return;
    }
    occurrencesFound_ = true;
    firstNodeOfNorn_.assign(recordCount_, NoNode);
    firstParent_.assign(nodes_.size(), NoNode);
    firstRow_.assign(nodes_.size(), 0);
    // Per node, a node at or after it that may not have been met yet: itself
    // while not met, else a link to follow further (the links shortened as
    // they are followed). A node's children are a suffix of its text's list,
    // shared by every node of that text, so most children of a node opened
    // late were met already; the walk skips them instead of looking at each
    // again, which would cost the sum of all those suffixes.
    std::vector<Node> unmetFrom(nodes_.size() + 1);
    std::iota(unmetFrom.begin(), unmetFrom.end(), Node{0});
    const auto firstUnmet = [&unmetFrom](Node from) {
        Node found = from;
        while (unmetFrom[found] != found) {
            found = unmetFrom[found];
        }
        while (unmetFrom[from] != found) {
            from = std::exchange(unmetFrom[from], found);
        }
        return found;
    };
    // Top to bottom, opening only a shared node met for the first time: all
    // rows below a node met again repeat rows met at its first place.
    struct Step {
        Node Opened;
        Node NextChild;
    };
    std::vector<Step> walk;
    const auto meet = [&](Node node, Node parent, std::uint32_t row) {
        unmetFrom[node] = node + 1;
        firstParent_[node] = parent;
        firstRow_[node] = row;
        const std::uint32_t norn = norns_[node];
        if (norn != NoNorn && firstNodeOfNorn_[norn] == NoNode) {
            firstNodeOfNorn_[norn] = node;
        }
        walk.push_back({node, nodes_[node].FirstChild});
    };
    for (std::size_t row = 0; row < topLevel_.size(); ++row) {
        const Node top = topLevel_[row];
        if (unmetFrom[top] == top) {
            meet(top, NoNode, static_cast<std::uint32_t>(row));
        }
        while (!walk.empty()) {
            Step& step = walk.back();
            const Node child = firstUnmet(step.NextChild);
            const Node parent = step.Opened;
            if (child >= nodes_[parent].ChildrenEnd) {
                walk.pop_back();
                continue;
            }
            step.NextChild = child + 1;
            meet(child, parent, child - nodes_[parent].FirstChild); // may move step
        }
    }
}

std::optional<FamilyTree::RowPath> FamilyTree::firstOccurrence(std::uint32_t norn) const {
    findFirstOccurrences();
    if (norn >= firstNodeOfNorn_.size() || firstNodeOfNorn_[norn] == NoNode) {
        return std::nullopt;
    }
    RowPath path;
    for (Node node = firstNodeOfNorn_[norn]; node != NoNode; node = firstParent_[node]) {
        path.push_back(firstRow_[node]);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool FamilyTree::appearsAbove(const RowPath& path) const {
    if (path.empty() || path[0] >= topLevel_.size()) {
        return false;
    }
    Node node = topLevel_[path[0]];
    for (std::size_t level = 1; level < path.size(); ++level) {
        if (path[level] >= childCount(node)) {
            return false;
        }
        node = child(node, path[level]);
    }
    const std::uint32_t norn = norns_[node];
    return norn != NoNorn && firstOccurrence(norn) != path;
}

} // namespace sippora
