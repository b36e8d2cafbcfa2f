#include "core/kinship/Kinship.h"

#include "core/kinship/Inbreeding.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace sippora {

Kinship::Kinship(const std::vector<NornRecord>& NornTable, std::size_t maxOpenNorns)
    : Kinship(Pedigree(NornTable), maxOpenNorns) {}

Kinship::Kinship(Pedigree pedigree, std::size_t maxOpenNorns) : pedigree_(std::move(pedigree)) {
    const std::size_t count = pedigree_.size();
    ownVariance_.assign(count, 1.0);
    shareA_.assign(count, 0.0);
    shareB_.assign(count, 0.0);
    seen_.assign(count, 0);
    depthStart_.assign(std::size_t{pedigree_.greatestDepth()} + 2, 0);

    std::optional<std::vector<double>> open = InbreedingOfOpenNorns(pedigree_, maxOpenNorns);
    const bool fromOpenNorns = open.has_value();
    inbreeding_ = fromOpenNorns ? std::move(*open) : std::vector<double>(count, 0.0);

    // Else one walk per couple: full siblings, and every later child of a
    // pair, take the value worked out for the first.
    std::unordered_map<std::uint64_t, double> byCouple;
    for (const std::uint32_t norn : pedigree_.parentsFirst()) {
        const std::uint32_t mother = pedigree_.mother(norn);
        const std::uint32_t father = pedigree_.father(norn);
        const double motherF = mother == Pedigree::NoParent ? -1.0 : inbreeding_[mother];
        const double fatherF = father == Pedigree::NoParent ? -1.0 : inbreeding_[father];
        ownVariance_[norn] = 0.5 - 0.25 * (motherF + fatherF);
        if (fromOpenNorns || mother == Pedigree::NoParent || father == Pedigree::NoParent)
            continue;
        const std::uint64_t couple =
            std::uint64_t{std::min(mother, father)} << 32 | std::max(mother, father);
        const auto [slot, isNew] = byCouple.try_emplace(couple, 0.0);
        if (isNew)
            slot->second = kinship(mother, father);
        inbreeding_[norn] = slot->second;
    }
}

template <typename Visit>
void Kinship::walkAncestors(std::uint32_t a, std::uint32_t b, Visit visit) const {
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    // Gather the ancestors-or-self of a and b.
    found_.clear();
    std::uint32_t deepest = 0;
    for (const std::uint32_t start : {a, b}) {
        if (seen_[start] == stamp_)
            continue;
        seen_[start] = stamp_;
        stack_.assign(1, start);
        while (!stack_.empty()) {
            const std::uint32_t norn = stack_.back();
            stack_.pop_back();
            found_.push_back(norn);
            deepest = std::max(deepest, pedigree_.depth(norn));
            for (const std::uint32_t parent : {pedigree_.mother(norn), pedigree_.father(norn)}) {
                if (parent != Pedigree::NoParent && seen_[parent] != stamp_) {
                    seen_[parent] = stamp_;
                    stack_.push_back(parent);
                }
            }
        }
    }
    // Deepest first (a counting sort by depth): every child of an ancestor
    // has passed its shares on before the ancestor's turn.
    std::fill(depthStart_.begin(), depthStart_.begin() + deepest + 2, 0);
    for (const std::uint32_t norn : found_)
        ++depthStart_[deepest - pedigree_.depth(norn) + 1];
    for (std::uint32_t d = 1; d <= deepest + 1; ++d)
        depthStart_[d] += depthStart_[d - 1];
    sorted_.resize(found_.size());
    for (const std::uint32_t norn : found_)
        sorted_[depthStart_[deepest - pedigree_.depth(norn)]++] = norn;

    shareA_[a] += 1.0;
    shareB_[b] += 1.0;
    for (const std::uint32_t norn : sorted_) {
        const double fromA = shareA_[norn];
        const double fromB = shareB_[norn];
        shareA_[norn] = shareB_[norn] = 0.0;
        visit(norn, fromA, fromB);
        for (const std::uint32_t parent : {pedigree_.mother(norn), pedigree_.father(norn)}) {
            if (parent != Pedigree::NoParent) {
                shareA_[parent] += 0.5 * fromA;
                shareB_[parent] += 0.5 * fromB;
            }
        }
    }
}

double Kinship::kinship(std::uint32_t a, std::uint32_t b) const {
    double sum = 0.0;
    walkAncestors(a, b, [&](std::uint32_t norn, double fromA, double fromB) {
        sum += fromA * fromB * ownVariance_[norn];
    });
    return 0.5 * sum;
}

std::vector<double> Kinship::kinshipWithEveryNorn(std::uint32_t a) const {
    // A's column of A = L D L': first D L' e_a over a's ancestors, then L
    // times that, parents first over the whole table.
    std::vector<double> column(pedigree_.size(), 0.0);
    walkAncestors(a, a, [&](std::uint32_t norn, double fromA, double) {
        column[norn] = fromA * ownVariance_[norn];
    });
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
    const double scale = std::sqrt((1.0 + inbreeding_[a]) * (1.0 + inbreeding_[b]));
    return std::min(1.0, 2.0 * kinship(a, b) / scale);
}

} // namespace sippora
