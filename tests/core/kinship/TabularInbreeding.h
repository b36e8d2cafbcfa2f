#pragma once

// The coefficients of inbreeding of InbreedingOfOpenNorns by their literal
// definition, with every kinship of every pair kept (memory as the square of
// the table, for small tables only). Each kinship is the sum the open norns'
// rows make, in the same order, so the doubles must be equal, not only near:
// f(x, y) for y higher up than x is half the sum of the kinships of x's
// parents with y; for x and y of one depth, half the sum of x's kinships with
// y's parents; f(x, x) = (1 + F(x)) / 2. The kinship of two norns is read
// from the deeper one's entry, the first one's at equal depth.

#include "core/kinship/Pedigree.h"

#include <cstdint>
#include <vector>

namespace sippora::reference {

inline std::vector<double> TabularInbreeding(const Pedigree& pedigree) {
    const std::size_t count = pedigree.size();
    std::vector<std::vector<double>> entry(count, std::vector<double>(count, 0.0));
    std::vector<double> inbreeding(count, 0.0);
    const auto kinship = [&](std::uint32_t a, std::uint32_t b) {
        return pedigree.depth(a) >= pedigree.depth(b) ? entry[a][b] : entry[b][a];
    };
    const auto parentKinship = [&](std::uint32_t parent, std::uint32_t other) {
        return parent == Pedigree::NoParent ? 0.0 : kinship(parent, other);
    };
    const std::vector<std::uint32_t> order = pedigree.byDepth();
    for (std::size_t begin = 0; begin < count;) {
        std::size_t end = begin;
        while (end < count && pedigree.depth(order[end]) == pedigree.depth(order[begin]))
            ++end;
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t x = order[i];
            const std::uint32_t mother = pedigree.mother(x), father = pedigree.father(x);
            if (mother != Pedigree::NoParent && father != Pedigree::NoParent)
                inbreeding[x] = kinship(mother, father);
            for (std::size_t j = 0; j < begin; ++j)
                entry[x][order[j]] =
                    0.5 * (parentKinship(mother, order[j]) + parentKinship(father, order[j]));
        }
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t x = order[i];
            for (std::size_t j = begin; j < end; ++j) {
                const std::uint32_t y = order[j];
                const std::uint32_t yMother = pedigree.mother(y), yFather = pedigree.father(y);
                entry[x][y] = 0.5 * ((yMother == Pedigree::NoParent ? 0.0 : entry[x][yMother]) +
                                     (yFather == Pedigree::NoParent ? 0.0 : entry[x][yFather]));
            }
            entry[x][x] = 0.5 * (1.0 + inbreeding[x]);
        }
        begin = end;
    }
    return inbreeding;
}

} // namespace sippora::reference
