#pragma once

#include "core/data/NornRecord.h"
#include "core/kinship/Pedigree.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sippora {

// Kinship and inbreeding of the norns of one table.
//
// The coefficient of kinship f(a, b) is the chance that a gene drawn from a
// and one drawn from b at the same place are copies of one ancestral gene;
// a child of a and b has Wright's coefficient of inbreeding F = f(a, b).
// Founders and norns with an unknown parent have F = 0.
//
// The table's coefficients of inbreeding come from the kinships among the
// norns that still have children to come (core/kinship/Inbreeding.h). The
// kinship of any two norns is computed by the method of Meuwissen and Luo:
// with A = L D L' (A twice the kinships, L the share of each ancestor's
// genes in each norn, D the variance each norn adds of its own), f(a, b) =
// 1/2 * sum over the common ancestors j of L(a, j) L(b, j) D(j). One such
// sum walks only the ancestors of a and b, children before parents, and
// never the paths between them, which grow as 2^generations in inbred
// worlds. Where too many norns have children to come at once, the
// coefficients of inbreeding are filled that way, too: one walk per couple
// (full siblings share theirs), a depth at a time, the couples of one depth
// walked on several threads.
//
// Positions are those of NornTable, counted from 0. The object reads the
// table only when it is built; build it anew when parent monikers change.
// Not thread-safe once built: the queries share scratch space.
class Kinship {
public:
    // The kinships of this many norns with children to come take at most
    // 64 MB, held only while F is worked out. A world of 65,535 norns bred
    // generation by generation has about 2,600 open at once (21 MB of
    // kinships): from them its F takes well under a second, summed over each
    // couple's ancestors 5 to 10 s, which the relationship window and the
    // mate suggestion would wait for. A world with more of them open at once
    // sums over each couple's ancestors (slower, as much memory as the
    // table's size).
    static constexpr std::size_t DefaultMaxOpenNorns = 2896;

    Kinship() = default;
    explicit Kinship(const std::vector<NornRecord>& NornTable,
                     std::size_t maxOpenNorns = DefaultMaxOpenNorns);
    // From a pedigree made before (it needs only the monikers, so it can be
    // made from the table where the table lives and the rest worked out
    // elsewhere).
    explicit Kinship(Pedigree pedigree, std::size_t maxOpenNorns = DefaultMaxOpenNorns);

    const Pedigree& pedigree() const { return pedigree_; }

    // F of every norn, in table order.
    const std::vector<double>& inbreeding() const { return inbreeding_; }
    double inbreeding(std::uint32_t norn) const { return inbreeding_[norn]; }

    // f(a, b): the F a child of the two would have. f(a, a) = (1 + F(a)) / 2.
    double kinship(std::uint32_t a, std::uint32_t b) const;

    // f(a, x) for every norn x, in table order, in one walk over the table.
    std::vector<double> kinshipWithEveryNorn(std::uint32_t a) const;

    // Wright's coefficient of relationship, 2 f(a, b) / sqrt((1 + F(a)) (1 + F(b))):
    // 1/2 for parent and child or full siblings of unrelated parents, 1 for a
    // norn and itself, 0 for norns without a common ancestor.
    double relationship(std::uint32_t a, std::uint32_t b) const;

private:
    // The scratch of one walk over ancestors: clean between walks, one per
    // thread that walks.
    struct AncestorWalk {
        AncestorWalk() = default;
        explicit AncestorWalk(const Pedigree& pedigree);
        std::vector<double> ShareA, ShareB;
        std::vector<std::uint32_t> Seen;
        std::uint32_t Stamp = 0;
        std::vector<std::uint32_t> Found, Sorted, Stack, DepthStart;
    };

    // Adds `share` of a's genes (L[a]) and of b's (M[b]) and walks the
    // ancestors of both down from the youngest, passing each one's shares on
    // to its parents. visit(j, L[j], M[j]) is called once per ancestor-or-self
    // of a or b, children before parents; the scratch is clean afterwards.
    template <typename Visit>
    void walkAncestors(AncestorWalk& walk, std::uint32_t a, std::uint32_t b, Visit visit) const;
    double kinship(AncestorWalk& walk, std::uint32_t a, std::uint32_t b) const;

    // F of every norn with both parents known, one walk per couple, a depth
    // at a time (the walks of one depth need only the F of the depths above,
    // so they are shared among threads); fills ownVariance_ as it goes.
    void inbreedingOverAncestors();

    Pedigree pedigree_;
    std::vector<double> inbreeding_;
    // D(j) = 1/2 - (F(mother) + F(father)) / 4, an unknown parent's F taken as -1.
    std::vector<double> ownVariance_;

    mutable AncestorWalk walk_;
};

} // namespace sippora
