#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// From a node of the tree to the norn it stands for.

// The node's text without the suffix of a norn placed under "?", German or
// English (" (Vater?)", " (father?)" and so on); the text itself when it
// has none. A norn without a name reads just the suffix.
std::string_view TreeNodeNornName(std::string_view nodeText);

// The entry of the norn list that a click on a node goes to: the entry
// equal to the node's text, else the one equal to its norn's name, else
// the first entry the node's text contains (then a node Bo goes to an
// entry B standing above it). Nothing when no entry fits.
std::optional<std::size_t> FindTreeNodeEntry(const std::vector<std::string_view>& entries,
                                             std::string_view nodeText);

} // namespace sippora
