/*
 * Computes the generation page's values by plain scans of the table: the deepest generation with a
 * floor of 1, an item's caption and one generation's names.
 */
#include "core/family/Generations.h"

#include <algorithm>

namespace sippora {

std::int32_t MaxGeneration(const std::vector<NornRecord>& table) {
    // Starting at 1 sets the floor: an empty table, or one with only generations of 0 or below,
    // gives 1.
    std::int32_t deepest = 1;
    for (const NornRecord& record : table) {
        deepest = std::max(deepest, record.Generation);
    }
    return deepest;
}

std::string GenerationItemCaption(std::int32_t generation) {
    // For example, 3 gives "3.Gen"; the generation is not range-checked.
    return std::to_string(generation) + ".Gen";
}

std::vector<std::string_view> NamesInGeneration(const NornData& data, std::int32_t generation) {
    std::vector<std::string_view> names;
    for (const NornRecord& record : data.NornTable) {
        if (record.Generation == generation) {
            // The views point into the data's texts and last only as long as those texts stay
            // unchanged.
            names.push_back(data.text(record.Name));
        }
    }
    return names;
}

} // namespace sippora
