/*
 * Computes inbreeding coefficients and pairwise kinships for a pedigree through the decomposition
 * A = L D L', where D is each norn's own variance given its parents' inbreeding. The constructor
 * takes every F from InbreedingOfOpenNorns when that fits within maxOpenNorns. Otherwise it works
 * F out depth by depth, walking each distinct couple's ancestors, on up to four threads for large
 * depths. Later kinship queries reuse the AncestorWalk scratch in walk_, so they share it and must
 * not run at the same time.
 */
#include "core/kinship/Kinship.h"

#include "core/kinship/Inbreeding.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace sippora {
namespace {

// Marks a norn of the depth at hand with an unknown parent; it keeps F = 0.
constexpr std::uint32_t NoCouple = std::numeric_limits<std::uint32_t>::max();

// Fewer couples at one depth than this are walked on one thread.
constexpr std::size_t ThreadedCouples = 64;

// D(norn) = 1/2 - (F(mother) + F(father)) / 4, an unknown parent's F taken as -1.
double OwnVariance(const Pedigree& pedigree, const std::vector<double>& inbreeding,
                   std::uint32_t norn) {
    const std::uint32_t mother = pedigree.mother(norn);
    const std::uint32_t father = pedigree.father(norn);
    const double motherF = mother == Pedigree::NoParent ? -1.0 : inbreeding[mother];
    const double fatherF = father == Pedigree::NoParent ? -1.0 : inbreeding[father];
    return 0.5 - 0.25 * (motherF + fatherF);
}

} // namespace

Kinship::Kinship(const std::vector<NornRecord>& NornTable, std::size_t maxOpenNorns)
    : Kinship(Pedigree(NornTable), maxOpenNorns) {}

Kinship::AncestorWalk::AncestorWalk(const Pedigree& pedigree)
    : ShareA(pedigree.size(), 0.0), ShareB(pedigree.size(), 0.0), Seen(pedigree.size(), 0),
      DepthStart(std::size_t{pedigree.greatestDepth()} + 2, 0) {}

Kinship::Kinship(Pedigree pedigree, std::size_t maxOpenNorns) : pedigree_(std::move(pedigree)) {
    std::optional<std::vector<double>> open = InbreedingOfOpenNorns(pedigree_, maxOpenNorns);
    // The walk's scratch is made after the open norns' kinships are gone, so
    // that the two are never held at once.
    walk_ = AncestorWalk(pedigree_);
    if (!open) {
        inbreedingOverAncestors();
        return;
    }
    inbreeding_ = std::move(*open);
    // Every entry is overwritten by the loop below; parents' F are all final by then.
    ownVariance_.assign(pedigree_.size(), 1.0);
    for (std::uint32_t norn = 0; norn < pedigree_.size(); ++norn)
        ownVariance_[norn] = OwnVariance(pedigree_, inbreeding_, norn);
}

void Kinship::inbreedingOverAncestors() {
    const std::size_t count = pedigree_.size();
    inbreeding_.assign(count, 0.0);
    // The loop below overwrites each norn's entry at its depth, before any deeper walk reads it.
    ownVariance_.assign(count, 1.0);
    const std::vector<std::uint32_t> order = pedigree_.byDepth();

    // The couples of one depth, each once: full siblings, and every later
    // child of a pair, take the value worked out for the first.
    struct Couple {
        std::uint32_t Mother, Father;
        double Coefficient = 0.0;
    };
    std::vector<Couple> couples;
    std::unordered_map<std::uint64_t, std::uint32_t> coupleOf;
    std::vector<std::uint32_t> coupleOfNorn;

    // hardware_concurrency may report 0, which the clamp turns into one thread.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<AncestorWalk> walks;
    walks.reserve(threads);

    for (std::size_t begin = 0; begin < order.size();) {
        const std::uint32_t depth = pedigree_.depth(order[begin]);
        std::size_t end = begin;
        while (end < order.size() && pedigree_.depth(order[end]) == depth)
            ++end;

        couples.clear();
        coupleOf.clear();
        coupleOfNorn.assign(end - begin, NoCouple);
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t mother = pedigree_.mother(order[i]);
            const std::uint32_t father = pedigree_.father(order[i]);
            if (mother == Pedigree::NoParent || father == Pedigree::NoParent)
                continue;
            // Ordering the pair makes a swapped mother and father count as the same couple, since
            // kinship is symmetric.
            const std::uint64_t key =
                std::uint64_t{std::min(mother, father)} << 32 | std::max(mother, father);
            const auto [slot, isNew] =
                coupleOf.try_emplace(key, static_cast<std::uint32_t>(couples.size()));
            if (isNew)
                couples.push_back({mother, father});
            coupleOfNorn[i - begin] = slot->second;
        }

        // The walks of this depth read only what the depths above left.
        const std::size_t working = couples.size() < ThreadedCouples ? 1 : threads;
        // The calling thread uses walk_, so only working - 1 extra walks are needed, and they are
        // kept for later depths.
        while (walks.size() + 1 < working)
            walks.emplace_back(pedigree_);
        // Each thread claims the next unworked couple, so no couple is worked twice and uneven
        // walks balance out.
        std::atomic<std::size_t> next{0};
        const auto work = [&](AncestorWalk& walk) {
            for (std::size_t c = next++; c < couples.size(); c = next++)
                couples[c].Coefficient = kinship(walk, couples[c].Mother, couples[c].Father);
        };
        {
            // The jthreads join when this block ends, so every Coefficient is written before the
            // loop below reads it.
            std::vector<std::jthread> helpers;
            for (std::size_t t = 0; t + 1 < working; ++t)
                helpers.emplace_back(work, std::ref(walks[t]));
            work(walk_);
        }

        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t norn = order[i];
            if (coupleOfNorn[i - begin] != NoCouple)
                inbreeding_[norn] = couples[coupleOfNorn[i - begin]].Coefficient;
            // Set here because deeper walks visit this norn as an ancestor and read its variance.
            ownVariance_[norn] = OwnVariance(pedigree_, inbreeding_, norn);
        }
        begin = end;
    }
}

template <typename Visit>
void Kinship::walkAncestors(AncestorWalk& walk, std::uint32_t a, std::uint32_t b,
                            Visit visit) const {
    // The binding follows the member order of AncestorWalk, so reordering its fields breaks this
    // line.
    auto& [shareA, shareB, seen, stamp, found, sorted, stack, depthStart] = walk;
    // A wrapped stamp would match stale marks, so the marks are cleared and counting restarts at
    // 1.
    if (++stamp == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        stamp = 1;
    }
    // Gather the ancestors-or-self of a and b.
    found.clear();
    std::uint32_t deepest = 0;
    for (const std::uint32_t start : {a, b}) {
        if (seen[start] == stamp)
            continue;
        seen[start] = stamp;
        stack.assign(1, start);
        while (!stack.empty()) {
            const std::uint32_t norn = stack.back();
            stack.pop_back();
            found.push_back(norn);
            deepest = std::max(deepest, pedigree_.depth(norn));
            for (const std::uint32_t parent : {pedigree_.mother(norn), pedigree_.father(norn)}) {
                if (parent != Pedigree::NoParent && seen[parent] != stamp) {
                    seen[parent] = stamp;
                    stack.push_back(parent);
                }
            }
        }
    }
    // Deepest first (a counting sort by depth): every child of an ancestor
    // has passed its shares on before the ancestor's turn.
    std::fill(depthStart.begin(), depthStart.begin() + deepest + 2, 0);
    for (const std::uint32_t norn : found)
        ++depthStart[deepest - pedigree_.depth(norn) + 1];
    for (std::uint32_t d = 1; d <= deepest + 1; ++d)
        depthStart[d] += depthStart[d - 1];
    sorted.resize(found.size());
    for (const std::uint32_t norn : found)
        sorted[depthStart[deepest - pedigree_.depth(norn)]++] = norn;

    // Every share is zero on entry, because each visited norn's shares are reset below and every
    // parent reached is itself visited later. Adding rather than assigning gives a norn 1 on both
    // sides when a == b.
    shareA[a] += 1.0;
    shareB[b] += 1.0;
    for (const std::uint32_t norn : sorted) {
        const double fromA = shareA[norn];
        const double fromB = shareB[norn];
        shareA[norn] = shareB[norn] = 0.0;
        visit(norn, fromA, fromB);
        for (const std::uint32_t parent : {pedigree_.mother(norn), pedigree_.father(norn)}) {
            if (parent != Pedigree::NoParent) {
                shareA[parent] += 0.5 * fromA;
                shareB[parent] += 0.5 * fromB;
            }
        }
    }
}

double Kinship::kinship(std::uint32_t a, std::uint32_t b) const {
    return kinship(walk_, a, b);
}

double Kinship::kinship(AncestorWalk& walk, std::uint32_t a, std::uint32_t b) const {
    double sum = 0.0;
    walkAncestors(walk, a, b, [&](std::uint32_t norn, double fromA, double fromB) {
        sum += fromA * fromB * ownVariance_[norn];
    });
    // For a founder with itself, the sum is 1 · 1 · 1.0, so its kinship is 0.5 = (1 + F) / 2.
    return 0.5 * sum;
}

std::vector<double> Kinship::kinshipWithEveryNorn(std::uint32_t a) const {
    // A's column of A = L D L': first D L' e_a over a's ancestors, then L
    // times that, parents first over the whole table.
    std::vector<double> column(pedigree_.size(), 0.0);
    // With a == b, only the A-side share matters, so fromB is ignored.
    walkAncestors(walk_, a, a, [&](std::uint32_t norn, double fromA, double) {
        column[norn] = fromA * ownVariance_[norn];
    });
    // Parents first, so each parent's entry is final before it is passed half on to its children.
    for (const std::uint32_t norn : pedigree_.parentsFirst()) {
        for (const std::uint32_t parent : {pedigree_.mother(norn), pedigree_.father(norn)})
            if (parent != Pedigree::NoParent)
                column[norn] += 0.5 * column[parent];
    }
    for (double& value : column)
        value *= 0.5;
    return column;
}

double Kinship::relationship(std::uint32_t a, std::uint32_t b) const {
    if (a == b)
        return 1.0;
    // This turns kinship into a correlation-like coefficient, scaled by both norns' self-kinships.
    const double scale = std::sqrt((1.0 + inbreeding_[a]) * (1.0 + inbreeding_[b]));
    // The cap keeps rounding from pushing the value past 1.
    return std::min(1.0, 2.0 * kinship(a, b) / scale);
}

} // namespace sippora
