/*
 * Maps each record's parent monikers to table positions through an array indexed by text number.
 * The cost is linear in the records and in the largest text number used.
 */
#include "core/family/ParentRecords.h"

#include <algorithm>

namespace sippora {

ParentRecords FindParentRecords(const std::vector<NornRecord>& table) {
    const std::size_t count = table.size();
    // lastWith[text]: the last record carrying that text number as its moniker.
    TextId largest = 0;
    // The array is sized by the largest number in any of the three moniker fields, so every lookup
    // below stays in range.
    for (const NornRecord& record : table)
        largest = std::max({largest, record.Moniker, record.MotherMoniker, record.FatherMoniker});
    std::vector<std::int32_t> lastWith(std::size_t{largest} + 1, ParentRecords::None);
    for (std::size_t i = 0; i < count; ++i)
        lastWith[table[i].Moniker] = static_cast<std::int32_t>(i);
    const auto recordOf = [&](TextId moniker) {
        // An empty moniker gives None directly; a moniker no record carries still holds None from
        // the initial fill.
        return moniker == TextTable::EmptyId ? ParentRecords::None : lastWith[moniker];
    };
    ParentRecords parents;
    parents.Mother.resize(count);
    parents.Father.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        parents.Mother[i] = recordOf(table[i].MotherMoniker);
        parents.Father[i] = recordOf(table[i].FatherMoniker);
    }
    return parents;
}

} // namespace sippora
