#pragma once

#include "core/data/NornRecord.h"
#include "core/family/NornFamily.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sippora {

// Indexes of the norn table by parent moniker and by name, so that drawing a
// norn's family costs time in proportion to its relatives instead of a scan
// of the whole table per list.
//
// The index describes the table it was built from:
// build it anew whenever a Name, a MotherMoniker or a FatherMoniker of the
// table changes (the parent entry) or records come and go. Parent names are
// read from the table when a family is drawn, so changes to them need no
// rebuild. Building hashes every record's three texts once and chains the
// records; nothing is allocated per record.
class FamilyIndex {
public:
    FamilyIndex() = default;
    explicit FamilyIndex(const std::vector<NornRecord>& table);

    // The family of record `index` (1-based) of `table`, which must be the
    // table the index was built from.
    NornFamily familyOf(const std::vector<NornRecord>& table, std::int32_t index) const;

    // The first record (1-based, table order) of `table`, the table the index
    // was built from, whose Name equals `name` exactly; nothing when no record
    // carries it.
    std::optional<std::int32_t> firstWithName(const std::vector<NornRecord>& table,
                                              std::string_view name) const;

private:
    // Records chained by the hash of one of their texts: head[bucket] is the
    // first record (0-based, table order) whose text falls into the bucket,
    // next[record] the following one, -1 ends a chain. A chain holds the
    // records of one text in table order, among the few of other texts that
    // share the bucket.
    struct Chains {
        std::vector<std::int32_t> Head;
        std::vector<std::int32_t> Next;
        std::size_t Mask = 0;
    };
    using Field = std::string NornRecord::*;

    static Chains chain(const std::vector<NornRecord>& table, Field field);
    // Calls `visit` with the position of every record whose `field` equals
    // `text`, in table order, until it returns false.
    template <typename Visit>
    static void forEach(const std::vector<NornRecord>& table, const Chains& chains, Field field,
                        std::string_view text, Visit&& visit);

    Chains byMotherMoniker_;
    Chains byFatherMoniker_;
    Chains byName_;
};

} // namespace sippora
