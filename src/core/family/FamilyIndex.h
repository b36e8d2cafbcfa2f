#pragma once

#include "core/data/NornRecord.h"
#include "core/family/NornFamily.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sippora {

// Indexes of the norn table by parent moniker and by name, so that drawing a
// norn's family costs time in proportion to its relatives instead of a scan
// of the whole table per list.
//
// The index describes the table it was built from: build it anew whenever a
// Name, a MotherMoniker or a FatherMoniker of the table changes (the parent
// entry) or records come and go. Parent names are read from the table when a
// family is drawn, so changes to them need no rebuild.
class FamilyIndex {
public:
    FamilyIndex() = default;
    explicit FamilyIndex(const std::vector<NornRecord>& table);

    // The family of record `index` (1-based) of `table`, which must be the
    // table the index was built from.
    NornFamily FamilyOf(const std::vector<NornRecord>& table, std::int32_t index) const;

    // The first record (1-based, table order) whose Name equals `name`
    // exactly; nothing when no record carries it.
    std::optional<std::int32_t> FirstWithName(std::string_view name) const;

private:
    using Positions = std::vector<std::int32_t>; // 0-based, ascending

    const Positions& ByMother(const std::string& moniker) const;
    const Positions& ByFather(const std::string& moniker) const;

    std::unordered_map<std::string, Positions> byMotherMoniker_;
    std::unordered_map<std::string, Positions> byFatherMoniker_;
    std::unordered_map<std::string, std::int32_t> firstByName_;
};

} // namespace sippora
