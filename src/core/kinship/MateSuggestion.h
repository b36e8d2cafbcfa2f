#pragma once

#include "core/data/NornData.h"
#include "core/kinship/Kinship.h"

#include <cstdint>
#include <vector>

namespace sippora {

struct MateCandidate {
    std::uint32_t Norn = 0; // position in NornTable, counted from 0
    // F of a child of the two: their coefficient of kinship.
    double ChildInbreeding = 0.0;

    bool operator==(const MateCandidate&) const = default;
};

// Whether a norn is alive: the game lists its dead in the album, whose mark
// ends their names.
bool IsLiving(const NornData& data, const NornRecord& norn);

// The mates the table offers `norn`: every other living norn not known to be
// of its own sex (NornSex), so all of them when its sex is unknown, ordered
// by the inbreeding a child of the two would have, lowest first (equal to
// twelve decimals counts as equal), then in table order. One walk over the
// table; `kinship` must have been built from NornTable.
std::vector<MateCandidate> SuggestMates(const Kinship& kinship, const NornData& data,
                                        std::uint32_t norn);

} // namespace sippora
