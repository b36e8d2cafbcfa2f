#include "core/family/Generations.h"

#include <algorithm>

namespace sippora {

std::int32_t MaxGeneration(const std::vector<NornRecord>& table) {
    std::int32_t deepest = 1;
    for (const NornRecord& record : table) {
        deepest = std::max(deepest, record.Generation);
    }
    return deepest;
}

std::string GenerationItemCaption(std::int32_t generation) {
    return std::to_string(generation) + ".Gen";
}

std::vector<std::string> NamesInGeneration(const std::vector<NornRecord>& table,
                                           std::int32_t generation) {
    std::vector<std::string> names;
    for (const NornRecord& record : table) {
        if (record.Generation == generation) {
            names.push_back(record.Name);
        }
    }
    return names;
}

} // namespace sippora
