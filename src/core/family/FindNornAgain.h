#pragma once

#include "core/data/NornData.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sippora {

// The record (1-based) that stands for a norn shown before, once the table
// has been read anew: the first record with its moniker and name, else the
// first with its moniker (the album mark " +" changes the name of a norn
// that died). Nothing when the norn is no longer in the table; a namesake
// is another norn and does not stand in for it.
std::optional<std::int32_t> FindNornAgain(const NornData& data, std::string_view moniker,
                                          std::string_view name);

} // namespace sippora
