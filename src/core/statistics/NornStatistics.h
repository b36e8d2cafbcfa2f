#pragma once

#include "core/data/NornData.h"

#include <cstdint>
#include <vector>

namespace sippora {

// The counts behind the statistics: the chart draws them and the
// statistics listing writes them. Computed afresh for every use, never kept.
//
// The per-generation vectors hold exactly MaxGeneration entries: entry g - 1
// counts generation g. A record whose Generation lies outside
// 1..MaxGeneration counts in no per-generation entry, but still in the totals.
struct NornStatistics {
    std::vector<std::int32_t> GenerationTotal;     // records of generation g
    std::vector<std::int32_t> MothersInGeneration; // ... that carry IsMother
    std::vector<std::int32_t> FathersInGeneration; // ... that carry IsFather
    std::vector<std::int32_t> SinglesInGeneration; // ... that carry neither mark

    std::int32_t MotherTotal = 0; // records with IsMother
    std::int32_t FatherTotal = 0; // records with IsFather
    std::int32_t SingleTotal = 0; // records with neither mark (the young included)

    // Partner classes. A partner is the other parent of one of the norn's
    // children. A record with IsMother is classified as a mother only, even
    // when it also carries IsFather; a record with neither mark is in no
    // class. "More" means the children name at least two different
    // other-parent monikers; an empty moniker and one that names no record
    // are values like any other.
    std::int32_t MothersOnePartner = 0;
    std::int32_t MothersMorePartners = 0;
    std::int32_t FathersOnePartner = 0;   // fathers not also marked as mothers
    std::int32_t FathersMorePartners = 0; // fathers not also marked as mothers

    // Sum of the four partner classes; every marked record is in exactly one,
    // so NornCount - PartneredTotal equals SingleTotal.
    std::int32_t PartneredTotal = 0;

    // The eighth statistic: the mean coefficient of inbreeding F of the
    // records of generation g, as a share (0.125 for 12.5 %); 0 for a
    // generation without norns. MaxGeneration entries when the norns' F were
    // given to ComputeStatistics, else empty (and read as 0 throughout).
    std::vector<double> MeanInbreedingInGeneration;

    bool operator==(const NornStatistics&) const = default;
};

// Counts data.NornTable (the link pass has set IsMother and IsFather) into the
// statistics, with MaxGeneration entries per generation vector (none when
// MaxGeneration < 1). Works in time about linear in the table: the
// children's other-parent monikers are gathered per parent moniker once.
//
// inbreeding, when not empty, holds every record's F in table order (see
// core/kinship/Kinship.h); the mean per generation is then filled as well.
NornStatistics ComputeStatistics(const NornData& data, std::int32_t MaxGeneration,
                                 const std::vector<double>& inbreeding = {});

} // namespace sippora
