#pragma once

#include "core/kinship/Pedigree.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace sippora {

// Wright's coefficient of inbreeding F of every norn of a pedigree, in
// table order: the kinship of its parents; 0 for founders and norns with an
// unknown parent.
//
// Worked out depth by depth (parents before children), carrying the
// kinships among the "open" norns, those with a child still to come: a
// norn's kinship with every open norn is half the sum of its parents', so
// each norn that has children gets one row as long as the number of norns
// open at once, and a child's F is read from its parents' rows. A pair's
// kinship lives in the row of the deeper of the two, so no finished row is
// written again. The work grows with the number of parents times the number
// of norns open at once, not with the size of their ancestries (which in an
// old, well-mixed world is most of the table for every couple); the memory
// with the square of the norns open at once.
//
// Empty when more than maxOpen norns would be open at once (a register whose
// old norns have children across all of it); Kinship then sums over each
// couple's ancestors instead.
std::optional<std::vector<double>> InbreedingOfOpenNorns(const Pedigree& pedigree,
                                                         std::size_t maxOpen);

} // namespace sippora
