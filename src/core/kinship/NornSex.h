#pragma once

#include "core/data/NornRecord.h"

namespace sippora {

// The register keeps no sex: a norn is known to be female when it is some
// norn's mother, male when it is some norn's father (the flags the linking
// sets), and unknown otherwise or when a damaged register makes it both.
enum class NornSex { Unknown, Female, Male };

inline NornSex KnownSex(const NornRecord& norn) {
    if (norn.IsMother == norn.IsFather)
        return NornSex::Unknown;
    return norn.IsMother ? NornSex::Female : NornSex::Male;
}

} // namespace sippora
