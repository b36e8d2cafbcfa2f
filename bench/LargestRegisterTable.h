#pragma once

// The largest register the game keeps (65,535 norns), bred the way a
// long-running world grows, as read and as linked by the start-up passes:
// the table the printing and statistics benchmarks work on, made once per
// executable.

#include "core/data/FamilyLinking.h"
#include "core/data/NornData.h"
#include "core/statistics/BredNornTable.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sippora::bench {

inline constexpr std::size_t LargestRegister = 65535;

// As the register holds it: names and monikers only.
inline const NornData& LargestRegisterTable() {
    static const NornData table = testing::TableOf(testing::breedRegisterTable(LargestRegister));
    return table;
}

// After LinkParents and LevelSiblings.
inline const NornData& LinkedLargestTable() {
    static const NornData table = [] {
        NornData linked = LargestRegisterTable();
        LinkParents(linked);
        LevelSiblings(linked);
        return linked;
    }();
    return table;
}

// The highest generation of a linked table; at least 1.
inline std::int32_t HighestGeneration(const NornData& data) {
    std::int32_t highest = 1;
    for (const NornRecord& norn : data.NornTable) {
        highest = std::max(highest, norn.Generation);
    }
    return highest;
}

} // namespace sippora::bench
