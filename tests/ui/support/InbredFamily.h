#pragma once

#include "ui/support/MainWindowFixture.h"

#include <vector>

namespace sippora::mainwindowtest {

// Sis and Bro are full siblings; Kid is their child (F = 1/4), so Mum and
// Dad stand twice among Kid's grandparents. Pat is unrelated to all; the
// parents' own parents are the game's egg genomes, which have no entry.
inline const std::vector<TestNorn> InbredFamily = {
    {"Mum", "m0000001", "316d756d", "31646164"}, {"Dad", "d0000001", "326d756d", "32646164"},
    {"Sis", "s0000001", "m0000001", "d0000001"}, {"Bro", "b0000001", "m0000001", "d0000001"},
    {"Kid", "k0000001", "s0000001", "b0000001"}, {"Pat", "p0000001", "336d756d", "33646164"},
};

} // namespace sippora::mainwindowtest
