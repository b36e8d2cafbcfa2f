#pragma once

#include "core/data/NornRecord.h"

#include <cstdint>
#include <vector>

namespace sippora {

// Each record's mother and father as positions in the table (0-based), for
// the walks over ancestry and descent that go by record rather than by name.
// A parent is the last record in table order whose Moniker equals the parent
// moniker, the record whose name the link pass copies; -1 where no record
// carries it or the moniker is empty. A record naming its own moniker as a
// parent keeps that link: walks guard against cycles themselves.
struct ParentRecords {
    static constexpr std::int32_t None = -1;

    std::vector<std::int32_t> Mother;
    std::vector<std::int32_t> Father;
};

ParentRecords FindParentRecords(const std::vector<NornRecord>& NornTable);

} // namespace sippora
