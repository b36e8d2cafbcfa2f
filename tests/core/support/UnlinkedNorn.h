#pragma once

#include "core/data/NornRecord.h"

#include <string>
#include <utility>

namespace sippora::fixtures {

// A record as the register reader leaves it: name, moniker and the parents'
// monikers, nothing linked yet.
inline NornRecord norn(std::string name, std::string moniker, std::string mother = "",
                       std::string father = "") {
    NornRecord r;
    r.Name = std::move(name);
    r.Moniker = std::move(moniker);
    r.MotherMoniker = std::move(mother);
    r.FatherMoniker = std::move(father);
    return r;
}

} // namespace sippora::fixtures
