#pragma once

#include "core/data/NornData.h"

namespace sippora {

// The passes that link the norns of the table to their parents. Each gives
// exactly the result of comparing every record with every record in table
// order (the parent candidate in the outer loop), but indexes the monikers so
// that the work grows about linearly with the table.

// Fills FatherName and MotherName ("?" where no record carries the parent
// moniker or that record's Name is empty), raises Generation from the
// parents' and sets IsFather and IsMother. Runs once, after the register read.
void LinkParents(NornData& data);

// Lifts every norn that shares a mother moniker with a norn whose father is
// unknown (its FatherName contains "?"), and every norn that shares a father
// moniker with one whose mother is unknown, to at least that norn's
// Generation. Runs once, after LinkParents.
void LevelSiblings(NornData& data);

// The refresh's pass: LinkParents without the names and the "?". Starts from
// the values in the table and can only raise Generation and set the flags.
void LinkGenerations(NornData& data);

} // namespace sippora
