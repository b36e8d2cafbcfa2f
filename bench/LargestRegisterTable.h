#pragma once

// The largest register the game keeps (65,535 norns), bred the way a
// long-running world grows, as read and as linked by the start-up passes:
// the table the printing and statistics benchmarks work on, made once per
// executable.

#include "core/data/FamilyLinking.h"
#include "core/data/NornRecord.h"
#include "core/statistics/BredNornTable.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sippora::bench {

inline constexpr std::size_t LargestRegister = 65535;

// As the register holds it: names and monikers only.
inline const std::vector<NornRecord>& LargestRegisterTable() {
    static const auto table = testing::breedRegisterTable(LargestRegister);
    return table;
}

// After LinkParents and LevelSiblings.
inline const std::vector<NornRecord>& LinkedLargestTable() {
    static const auto table = [] {
        auto linked = LargestRegisterTable();
        LinkParents(linked);
        LevelSiblings(linked);
        return linked;
    }();
    return table;
}

// The highest generation of a linked table; at least 1.
inline std::int32_t HighestGeneration(const std::vector<NornRecord>& table) {
    std::int32_t highest = 1;
    for (const NornRecord& norn : table) {
        highest = std::max(highest, norn.Generation);
    }
    return highest;
}

} // namespace sippora::bench
