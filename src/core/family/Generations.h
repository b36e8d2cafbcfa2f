#pragma once

#include "core/data/NornData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The generation page's decisions: how many items it shows, what they read
// and which names an item lists.

// Registers this deep or deeper get a message instead of a generation's
// names, as the program has always done.
inline constexpr std::int32_t GenerationLimit = 100;

// The highest Generation of the table; 1 for an empty table or one whose
// generations are all below 1, so the page always has its first item.
std::int32_t MaxGeneration(const std::vector<NornRecord>& table);

// The caption of the item for `generation` (counted from 1): "3.Gen".
std::string GenerationItemCaption(std::int32_t generation);

// The Names of the records of `generation`, in table order (views into the
// data's texts).
std::vector<std::string_view> NamesInGeneration(const NornData& data, std::int32_t generation);

} // namespace sippora
