#include "core/kinship/Inbreeding.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sippora {
namespace {

constexpr std::uint32_t NoSlot = std::numeric_limits<std::uint32_t>::max();

// out = (a + b) / 2, element by element.
void HalfSum(double* __restrict out, const double* __restrict a, const double* __restrict b,
             std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        out[i] = 0.5 * (a[i] + b[i]);
}

void Half(double* __restrict out, const double* __restrict a, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        out[i] = 0.5 * a[i];
}

// The kinships among the open norns: a square of slots, one row per open
// norn. Slots of closed norns are given again, lowest first (so that a
// generation's norns lie close together); what their former owners left in
// them is overwritten before it is read.
class OpenKinships {
public:
    explicit OpenKinships(std::size_t slots) : stride_(slots), kinships_(slots * slots) {}

    // A slot for a norn that opens (there are enough).
    std::uint32_t open() {
        if (!free_.empty()) {
            std::pop_heap(free_.begin(), free_.end(), std::greater<>());
            const std::uint32_t slot = free_.back();
            free_.pop_back();
            return slot;
        }
        return static_cast<std::uint32_t>(used_++);
    }
    void close(std::uint32_t slot) {
        free_.push_back(slot);
        std::push_heap(free_.begin(), free_.end(), std::greater<>());
    }

    double at(std::uint32_t a, std::uint32_t b) const { return kinships_[a * stride_ + b]; }
    double* row(std::uint32_t slot) { return &kinships_[slot * stride_]; }
    std::size_t used() const { return used_; }

    // Fills slot's row from the parents' slots (NoSlot for an unknown
    // parent): half the sum of the parents' kinships with every norn. Right
    // for every norn opened before this depth; the others are set by
    // finishDepth.
    void fillRow(std::uint32_t slot, std::uint32_t mother, std::uint32_t father) {
        double* out = row(slot);
        if (mother != NoSlot && father != NoSlot)
            HalfSum(out, row(mother), row(father), used_);
        else if (mother != NoSlot || father != NoSlot)
            Half(out, row(mother != NoSlot ? mother : father), used_);
        else
            std::fill(out, out + used_, 0.0);
    }

private:
    std::size_t stride_, used_ = 0;
    std::vector<double> kinships_;
    std::vector<std::uint32_t> free_; // a heap, lowest slot on top
};

// The most norns open at once when the norns open in `order` and those whose
// last child has the depth of the norn at hand close once that depth is
// through: the slots InbreedingOfOpenNorns needs.
std::size_t MostOpenAtOnce(const Pedigree& pedigree, const std::vector<std::uint32_t>& order,
                           const std::vector<std::uint32_t>& childrenToCome,
                           const std::vector<std::uint32_t>& lastChildDepth) {
    std::vector<std::size_t> closingAfter(std::size_t{pedigree.greatestDepth()} + 1, 0);
    std::size_t open = 0, most = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t norn = order[i];
        if (childrenToCome[norn] > 0) {
            most = std::max(most, ++open);
            ++closingAfter[lastChildDepth[norn]];
        }
        const std::uint32_t depth = pedigree.depth(norn);
        if (i + 1 == order.size() || pedigree.depth(order[i + 1]) != depth)
            open -= closingAfter[depth];
    }
    return most;
}

} // namespace

std::optional<std::vector<double>> InbreedingOfOpenNorns(const Pedigree& pedigree,
                                                         std::size_t maxOpen) {
    const std::size_t count = pedigree.size();
    // Children still to come, one per parent link (a norn that is both
    // parents of a child counts twice), and the depth of the last of them.
    std::vector<std::uint32_t> childrenToCome(count, 0);
    std::vector<std::uint32_t> lastChildDepth(count, 0);
    for (std::uint32_t norn = 0; norn < count; ++norn)
        for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)})
            if (parent != Pedigree::NoParent) {
                ++childrenToCome[parent];
                lastChildDepth[parent] = std::max(lastChildDepth[parent], pedigree.depth(norn));
            }

    std::vector<double> inbreeding(count, 0.0);
    std::vector<std::uint32_t> slot(count, NoSlot);
    // By depth: every norn after its parents, and a generation's parents
    // closed soon after the next generation is through (a walk up the
    // parents would keep the norns of many generations open at once).
    const std::vector<std::uint32_t> order = pedigree.byDepth();
    const std::size_t slots = MostOpenAtOnce(pedigree, order, childrenToCome, lastChildDepth);
    if (slots > maxOpen)
        return std::nullopt;
    OpenKinships open(slots);

    // The kinship of two open norns is kept in the row of the deeper one
    // (either, at equal depth): a row holds a norn's kinships with the open
    // norns of its own depth and above, and nothing is ever written into the
    // row of a norn already done.
    const auto kinship = [&](std::uint32_t a, std::uint32_t b) {
        return pedigree.depth(a) >= pedigree.depth(b) ? open.row(slot[a])[slot[b]]
                                                      : open.row(slot[b])[slot[a]];
    };

    const auto parentKinship = [&](std::uint32_t parent, std::uint32_t other) {
        return parent == Pedigree::NoParent ? 0.0 : kinship(parent, other);
    };

    // The open norns of lower depths, by ascending depth; those opened at
    // the depth at hand with their slots and their parents' slots.
    std::vector<std::uint32_t> older, opened, staying;
    struct Opened {
        std::uint32_t Slot, MotherSlot, FatherSlot;
    };
    std::vector<Opened> openedSlots;

    for (std::size_t begin = 0; begin < order.size();) {
        const std::uint32_t depth = pedigree.depth(order[begin]);
        std::size_t end = begin;
        while (end < order.size() && pedigree.depth(order[end]) == depth)
            ++end;

        opened.clear();
        openedSlots.clear();
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t norn = order[i];
            const std::uint32_t mother = pedigree.mother(norn);
            const std::uint32_t father = pedigree.father(norn);
            if (mother != Pedigree::NoParent && father != Pedigree::NoParent)
                inbreeding[norn] = kinship(mother, father);
            if (childrenToCome[norn] == 0)
                continue;
            const std::uint32_t own = open.open();
            slot[norn] = own;
            const std::uint32_t motherSlot = mother == Pedigree::NoParent ? NoSlot : slot[mother];
            const std::uint32_t fatherSlot = father == Pedigree::NoParent ? NoSlot : slot[father];
            // Half the parents' rows: right for every open norn no deeper
            // than the parent whose row it is.
            open.fillRow(own, motherSlot, fatherSlot);
            // A parent from further up (an old norn or an import) has its
            // kinships with deeper open norns in their rows.
            std::uint32_t highestParent = depth - 1;
            for (const std::uint32_t parent : {mother, father})
                if (parent != Pedigree::NoParent)
                    highestParent = std::min(highestParent, pedigree.depth(parent));
            if (highestParent + 1 < depth) {
                double* row = open.row(own);
                const auto deeper = std::upper_bound(
                    older.begin(), older.end(), highestParent,
                    [&](std::uint32_t d, std::uint32_t norn) { return d < pedigree.depth(norn); });
                for (auto other = deeper; other != older.end(); ++other)
                    row[slot[*other]] =
                        0.5 * (parentKinship(mother, *other) + parentKinship(father, *other));
            }
            opened.push_back(norn);
            openedSlots.push_back({own, motherSlot, fatherSlot});
        }
        // Among the norns of this depth: f(x, y) is half the sum of x's
        // kinships with y's parents, which lie higher up.
        for (std::size_t i = 0; i < opened.size(); ++i) {
            double* row = open.row(openedSlots[i].Slot);
            for (const Opened& y : openedSlots)
                row[y.Slot] = 0.5 * ((y.MotherSlot == NoSlot ? 0.0 : row[y.MotherSlot]) +
                                     (y.FatherSlot == NoSlot ? 0.0 : row[y.FatherSlot]));
            row[openedSlots[i].Slot] = 0.5 * (1.0 + inbreeding[opened[i]]);
        }
        // Those whose last child has this depth close.
        staying.clear();
        for (const std::uint32_t norn : older) {
            if (lastChildDepth[norn] <= depth)
                open.close(slot[norn]);
            else
                staying.push_back(norn);
        }
        older.swap(staying);
        older.insert(older.end(), opened.begin(), opened.end());
        begin = end;
    }
    return inbreeding;
}

} // namespace sippora
