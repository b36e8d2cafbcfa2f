#include "core/family/ParentRecords.h"

#include "core/text/TextIdTable.h"

namespace sippora {

ParentRecords FindParentRecords(const std::vector<NornRecord>& NornTable) {
    const std::size_t count = NornTable.size();
    TextIdTable monikers(count);
    // lastWith[id]: the last record carrying moniker number id.
    std::vector<std::int32_t> lastWith;
    lastWith.reserve(count);
    monikers.sweep(
        count, [&](std::size_t i) -> std::string_view { return NornTable[i].Moniker; },
        [&](std::size_t i, std::string_view text, const TextIdTable::Key& key) {
            const std::uint32_t id = monikers.add(text, key);
            if (id == lastWith.size())
                lastWith.push_back(0);
            lastWith[id] = static_cast<std::int32_t>(i);
        });

    const auto recordOf = [&](std::string_view moniker, const TextIdTable::Key& key) {
        if (moniker.empty())
            return ParentRecords::None;
        const std::uint32_t id = monikers.find(moniker, key);
        return id == TextIdTable::NoId ? ParentRecords::None : lastWith[id];
    };
    ParentRecords parents;
    parents.Mother.resize(count);
    parents.Father.resize(count);
    monikers.sweep(
        count, [&](std::size_t i) -> std::string_view { return NornTable[i].MotherMoniker; },
        [&](std::size_t i, std::string_view text, const TextIdTable::Key& key) {
            parents.Mother[i] = recordOf(text, key);
        });
    monikers.sweep(
        count, [&](std::size_t i) -> std::string_view { return NornTable[i].FatherMoniker; },
        [&](std::size_t i, std::string_view text, const TextIdTable::Key& key) {
            parents.Father[i] = recordOf(text, key);
        });
    return parents;
}

} // namespace sippora
