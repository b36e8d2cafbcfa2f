#pragma once

#include "core/data/NornData.h"
#include "core/data/ParentKind.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The table's side of the parent entry: which record the player means by
// the part of a name typed, whether it may become the parent, and the
// records that take it.

// The position in `table` of the first record whose Name contains `part`
// with the letters a-z of both turned to capitals; nothing for an empty part
// or when no name contains it.
std::optional<std::size_t> FindParentByPart(const NornData& data, std::string_view part);

// Every record named like the current norn takes the parent, and the files
// are changed by the current norn's moniker: a parent sharing either would
// become its own parent, in the table or in the files.
bool WouldBeOwnParent(const NornData& data, const NornRecord& parent, std::string_view currentName,
                      std::string_view currentMoniker);

// Gives every record named `childName` the parent's name and moniker as its
// mother or father (the same text numbers); returns how many records took it.
std::size_t AssignParentToNamesakes(NornData& data, std::string_view childName, ParentKind kind,
                                    const NornRecord& parent);

} // namespace sippora
