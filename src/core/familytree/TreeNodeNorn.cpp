/*
 * Strips the suffix the tree adds to a norn placed under an unknown parent, and finds the entry of
 * a norn list that a tree node's text refers to.
 */
#include "core/familytree/TreeNodeNorn.h"

#include "core/familytree/FamilyTree.h"
#include "core/text/NameMatching.h"

#include <algorithm>
#include <array>

namespace sippora {

std::string_view TreeNodeNornName(std::string_view nodeText) {
    static constexpr std::array<std::string_view, 6> Suffixes = {
        FatherUnknownSuffix, MotherUnknownSuffix, ParentsUnknownSuffix,
        " (father?)",        " (mother?)",        " (parents?)"};
    // The suffixes are tried in order, and only the first one that matches is cut, once. For
    // example, "Bo (Vater?)" gives Bo.
    for (const auto suffix : Suffixes) {
        if (nodeText.ends_with(suffix)) {
            return nodeText.substr(0, nodeText.size() - suffix.size());
        }
    }
    return nodeText;
}

std::optional<std::size_t> FindTreeNodeEntry(const std::vector<std::string_view>& entries,
                                             std::string_view nodeText) {
    const auto equalTo = [&](std::string_view text) -> std::optional<std::size_t> {
        const auto it = std::find(entries.begin(), entries.end(), text);
        if (it == entries.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(it - entries.begin());
    };
    // An exact match wins, then a match on the name without its suffix.
    if (const auto row = equalTo(nodeText)) {
        return row;
    }
    if (const auto row = equalTo(TreeNodeNornName(nodeText))) {
        return row;
    }
    // This pass runs last, so a node whose text only contains an entry goes to the first such
    // entry in list order, and only when no entry matched exactly.
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (ContainsText(nodeText, entries[row])) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace sippora
