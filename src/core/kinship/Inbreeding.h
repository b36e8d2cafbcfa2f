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
// old, well-mixed world is most of the table for every couple).
//
// The memory grows with the square of the norns open at once, but less
// than the whole square is held: a row is as long as the places taken when
// its depth is worked out, and the norns whose last child has that depth
// give their places to its norns before it is worked out (their kinships
// with the new norns are needed only while the depth is worked out). Their
// rows are freed as soon as the last row made from them is, the rows of a
// depth made in an order that frees them early. A world of 65,535 norns
// bred generation by generation (2,608 open at once, 1,806 places) holds at
// most 21 MB, where a square of every norn open at once would be 54 MB.
// Every kinship is the same sum, in the same order, as in that square.
//
// Empty when more than maxOpen norns would be open at once (a register whose
// old norns have children across all of it); Kinship then sums over each
// couple's ancestors instead.
std::optional<std::vector<double>> InbreedingOfOpenNorns(const Pedigree& pedigree,
                                                         std::size_t maxOpen);

} // namespace sippora
