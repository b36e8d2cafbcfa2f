#pragma once

#include "core/data/NornRecord.h"
#include "core/pedigree/PedigreeChart.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace sippora {

// Every norn's parents and children as positions in the table, for laying
// out charts: a parent is the last record of its moniker (as the linking
// names it), children in table order. Build it anew when the table changes.
class PedigreeLinks {
public:
    static constexpr std::int32_t None = -1;

    PedigreeLinks() = default;
    explicit PedigreeLinks(const std::vector<NornRecord>& NornTable);

    std::size_t size() const { return mother_.size(); }
    std::int32_t mother(std::int32_t norn) const { return mother_[static_cast<std::size_t>(norn)]; }
    std::int32_t father(std::int32_t norn) const { return father_[static_cast<std::size_t>(norn)]; }
    // Children of the norn, as mother or father, each once, in table order.
    const std::int32_t* childrenBegin(std::int32_t norn) const;
    const std::int32_t* childrenEnd(std::int32_t norn) const;

private:
    std::vector<std::int32_t> mother_, father_;
    std::vector<std::int32_t> childStart_, children_;
};

inline constexpr std::int32_t AllGenerations = std::numeric_limits<std::int32_t>::max();

// The chart of `norn`: its ancestors up to `ancestorGenerations` above it
// (father on the left, mother on the right, "?" for a parent without a
// record) and its descendants down to `descendantGenerations` below (in
// table order).
//
// Each norn is drawn once, at the first place a walk outward from the chart's
// norn, generation by generation, reaches it; every further place where it
// would appear again becomes a Repeated link to that box. So the chart grows
// with the number of norns shown, not 2^generations, and a damaged register
// whose norns are their own ancestors still gives a finite chart.
//
// Places: each box above the chart's norn stands centred over the parents
// first drawn for it, each box below centred under the children first drawn
// for it, with no two boxes of a row overlapping.
PedigreeChart LayOutPedigree(const PedigreeLinks& links, std::int32_t norn,
                             std::int32_t ancestorGenerations, std::int32_t descendantGenerations);

} // namespace sippora
