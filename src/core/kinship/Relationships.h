#pragma once

#include "core/kinship/Pedigree.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sippora {

// One way in which two norns are related: a line of descent up from the
// first norn to a common ancestor and down to the second, touching no norn
// twice. Positions are those of NornTable, counted from 0.
struct RelationshipWay {
    // Generations up from the first norn to the common ancestor, and down
    // from there to the second: 0/1 the second is the first's child, 1/0 its
    // parent, 1/1 siblings, 2/1 the second is an aunt or uncle, 2/2 cousins.
    std::uint32_t Up = 0;
    std::uint32_t Down = 0;
    // Where the line parts below the ancestor (Up and Down at least 1), the
    // two norns there can share both parents: then the way runs through the
    // pair (full siblings, full cousins) and both are its common ancestors,
    // the mother first; otherwise (half siblings ...) there is one.
    bool Full = false;
    std::vector<std::uint32_t> CommonAncestors;
    // Up + Down + 1 norns from the first to the second; Chain[Up] is the
    // first common ancestor.
    std::vector<std::uint32_t> Chain;

    std::uint32_t length() const { return Up + Down; }
    bool operator==(const RelationshipWay&) const = default;
};

struct Relationships {
    // The two norns are one; no ways are listed.
    bool SameNorn = false;
    // Shortest first; of the same length the one with fewer generations up
    // first, then by the positions along the chain. Empty: not related.
    std::vector<RelationshipWay> Ways;
    // The search stopped before the end: there are longer ways than those
    // listed (more than the limit), or there may be (the work limit was hit
    // in a world so inbred that the lines of descent run into the millions,
    // or with lines of ancestors thousands of generations long).
    bool MoreNotShown = false;

    bool operator==(const Relationships&) const = default;
};

// Every way in which `second` is related to `first`, at most `mostWays` of
// them, the shortest. Walks lines of descent level by level from both norns,
// only through norns that have an ancestor in common with the other norn, so
// the work grows with the ways found, not with the table.
Relationships FindRelationships(const Pedigree& pedigree, std::uint32_t first, std::uint32_t second,
                                std::size_t mostWays);

} // namespace sippora
