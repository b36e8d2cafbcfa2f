#pragma once

#include "core/data/NornData.h"
#include "core/family/NornFamily.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sippora {

// Indexes of the norn table by parent moniker and by name, so that drawing a
// norn's family costs time in proportion to its relatives (and a binary
// search) instead of a scan of the whole table per list.
//
// The texts are those of the table's TextTable, which finds a name's number;
// the index keeps, per field, the records ordered by that field's text number
// and then by table order, so the records of one text are one run.
//
// The index describes the table it was built from: build it anew whenever a
// Name, a MotherMoniker or a FatherMoniker of the table changes (the parent
// entry) or records come and go. Parent names are read from the table when a
// family is drawn, so changes to them need no rebuild. Building is a counting
// sort per field, linear in the records and texts; the index keeps three
// 32-bit numbers per record.
class FamilyIndex {
public:
    FamilyIndex() = default;
    explicit FamilyIndex(const NornData& data);

    // The family of record `index` (1-based) of `data`, which must be the
    // table the index was built from.
    NornFamily familyOf(const NornData& data, std::int32_t index) const;

    // The first record (1-based, table order) of `data`, the table the index
    // was built from, whose Name equals `name` exactly; nothing when no record
    // carries it.
    std::optional<std::int32_t> firstWithName(const NornData& data, std::string_view name) const;

private:
    using Field = TextId NornRecord::*;

    // The records (0-based) ordered by the text number of `field`, table
    // order within one number.
    static std::vector<std::uint32_t> order(const NornData& data, Field field);
    // Calls `visit` with the position of every record whose `field` is
    // `text`, in table order.
    template <typename Visit>
    static void forEach(const std::vector<NornRecord>& table,
                        const std::vector<std::uint32_t>& order, Field field, TextId text,
                        Visit&& visit);

    std::vector<std::uint32_t> byMotherMoniker_;
    std::vector<std::uint32_t> byFatherMoniker_;
    std::vector<std::uint32_t> byName_;
};

} // namespace sippora
