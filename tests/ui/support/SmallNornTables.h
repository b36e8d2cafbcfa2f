#pragma once

// Small norn tables for the window tests (statistics, printouts, pedigree,
// export): records built from names and monikers, linked as the register
// reader leaves them.

#include "core/data/NornData.h"
#include "support/TextRecords.h"

#include <cstdint>
#include <string>

namespace sippora::norntables {

// A norn of the test tables; parents by moniker, names filled in as the
// linking passes would.
testing::TextRecord StatisticsNorn(std::string name, std::string moniker, std::int32_t generation,
                                   std::string mother = {}, std::string father = {});

// Appends the norn to the table.
void AddNorn(NornData& data, const testing::TextRecord& norn);

// Links the table with the program's own passes, as the register reader
// leaves it (parent names, "?" for unknown parents, IsMother, IsFather,
// generations), and sets MaxGeneration as the window does.
void LinkAsRead(NornData& data);

// Two founders of generation 1, the mother "Mama" and the father "Papa",
// and their two children "Kind1" and "Kind2" of generation 2.
NornData SmallFamily();

// `generations` generations, one couple each, every couple the children of
// the one before; the last generation's couple has no children.
NornData CoupleLine(int generations);

} // namespace sippora::norntables
