#include "core/kinship/Inbreeding.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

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

// The places of the open norns in every row. Places of closed norns are given
// again, lowest first (so that the rows stay short and a generation's norns
// lie close together); what their former owners left in a row is overwritten
// before it is read.
class Slots {
public:
    std::uint32_t take() {
        if (!free_.empty()) {
            std::pop_heap(free_.begin(), free_.end(), std::greater<>());
            const std::uint32_t slot = free_.back();
            free_.pop_back();
            return slot;
        }
        return static_cast<std::uint32_t>(used_++);
    }
    void give(std::uint32_t slot) {
        free_.push_back(slot);
        std::push_heap(free_.begin(), free_.end(), std::greater<>());
    }
    // One more than the highest place ever taken.
    std::size_t used() const { return used_; }

private:
    std::size_t used_ = 0;
    std::vector<std::uint32_t> free_; // a heap, lowest slot on top
};

// The kinships of one open norn, by slot, as long as the places taken when
// its depth was worked out.
struct Row {
    std::unique_ptr<double[]> Values;
    std::size_t Length = 0;
};

// The most norns open at once when the norns open in `order` and those whose
// last child has the depth of the norn at hand close once that depth is
// through.
std::size_t MostOpenAtOnce(const Pedigree& pedigree, const std::vector<std::uint32_t>& order,
                           const std::vector<std::uint32_t>& lastChildDepth) {
    std::vector<std::size_t> closingAfter(std::size_t{pedigree.greatestDepth()} + 1, 0);
    std::size_t open = 0, most = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t norn = order[i];
        if (lastChildDepth[norn] > 0) {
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
    // The depth of each norn's last child; 0 for a norn without children
    // (a child is never at depth 0).
    std::vector<std::uint32_t> lastChildDepth(count, 0);
    for (std::uint32_t norn = 0; norn < count; ++norn)
        for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)})
            if (parent != Pedigree::NoParent)
                lastChildDepth[parent] = std::max(lastChildDepth[parent], pedigree.depth(norn));

    // By depth: every norn after its parents, and a generation's parents
    // closed soon after the next generation is through (a walk up the
    // parents would keep the norns of many generations open at once).
    const std::vector<std::uint32_t> order = pedigree.byDepth();
    if (MostOpenAtOnce(pedigree, order, lastChildDepth) > maxOpen)
        return std::nullopt;

    std::vector<double> inbreeding(count, 0.0);
    std::vector<std::uint32_t> slot(count, NoSlot);
    std::vector<std::uint32_t> rowOf(count, NoSlot);
    std::vector<Row> rows;
    std::vector<std::uint32_t> freeRows;
    Slots slots;

    // The kinship of two open norns is kept in the row of the deeper one
    // (either, at equal depth): a row holds a norn's kinships with the open
    // norns of its own depth and above, and nothing is ever written into the
    // row of a norn already done.
    const auto rowValues = [&](std::uint32_t norn) { return rows[rowOf[norn]].Values.get(); };
    const auto kinship = [&](std::uint32_t a, std::uint32_t b) {
        return pedigree.depth(a) >= pedigree.depth(b) ? rowValues(a)[slot[b]]
                                                      : rowValues(b)[slot[a]];
    };
    const auto parentKinship = [&](std::uint32_t parent, std::uint32_t other) {
        return parent == Pedigree::NoParent ? 0.0 : kinship(parent, other);
    };

    // The open norns of lower depths, by ascending depth; of those, the ones
    // whose last child has the depth at hand; the norns opened at it.
    std::vector<std::uint32_t> older, closing, opened, staying;
    std::vector<double> sameDepth;
    // The order in which this depth's rows are made: per row of a closing
    // norn, how many rows are still to be made from it; the links of those
    // rows to the children (places in `opened`); the rows made last.
    struct Link {
        std::uint32_t Parent, Child;
    };
    std::vector<std::uint32_t> pending, last;
    std::vector<Link> links;
    std::vector<bool> rowMade;

    // The depth of the norn's parent from highest up (the smaller depth), no
    // deeper than the depth above the norn's.
    const auto highestParentOf = [&](std::uint32_t norn) {
        std::uint32_t highest = pedigree.depth(norn) - 1;
        for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)})
            if (parent != Pedigree::NoParent)
                highest = std::min(highest, pedigree.depth(parent));
        return highest;
    };

    for (std::size_t begin = 0; begin < order.size();) {
        const std::uint32_t depth = pedigree.depth(order[begin]);
        std::size_t end = begin;
        while (end < order.size() && pedigree.depth(order[end]) == depth)
            ++end;

        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t norn = order[i];
            const std::uint32_t mother = pedigree.mother(norn);
            const std::uint32_t father = pedigree.father(norn);
            if (mother != Pedigree::NoParent && father != Pedigree::NoParent)
                inbreeding[norn] = kinship(mother, father);
        }

        // The older norns whose last child has this depth give up their
        // places before this depth's norns take theirs, so that a new row is
        // only as long as the norns still open after this depth need. A new
        // row holds its kinships with the closing norns only until its
        // kinships with this depth's norns are worked out from them; then a
        // new owner's kinship takes the place. The closing norns' own rows
        // are read until the last row made from them.
        closing.clear();
        staying.clear();
        for (const std::uint32_t norn : older) {
            if (lastChildDepth[norn] <= depth) {
                closing.push_back(norn);
                slots.give(slot[norn]);
            } else {
                staying.push_back(norn);
            }
        }
        opened.clear();
        for (std::size_t i = begin; i < end; ++i)
            if (lastChildDepth[order[i]] > 0) {
                opened.push_back(order[i]);
                slot[order[i]] = slots.take();
            }
        const std::size_t length = slots.used();

        const auto makeRow = [&](std::uint32_t norn) {
            const std::uint32_t mother = pedigree.mother(norn);
            const std::uint32_t father = pedigree.father(norn);
            std::uint32_t own = 0;
            if (freeRows.empty()) {
                own = static_cast<std::uint32_t>(rows.size());
                rows.emplace_back();
            } else {
                own = freeRows.back();
                freeRows.pop_back();
            }
            Row& fresh = rows[own];
            fresh.Values = std::make_unique_for_overwrite<double[]>(length);
            fresh.Length = length;
            rowOf[norn] = own;
            double* row = fresh.Values.get();

            // Half the parents' rows: right for every open norn no deeper
            // than the parent whose row it is, which are all within the
            // shorter row (a row made later is made at a greater depth).
            std::size_t filled = 0;
            if (mother != Pedigree::NoParent && father != Pedigree::NoParent) {
                filled = std::min(rows[rowOf[mother]].Length, rows[rowOf[father]].Length);
                HalfSum(row, rowValues(mother), rowValues(father), filled);
            } else if (mother != Pedigree::NoParent || father != Pedigree::NoParent) {
                const std::uint32_t parent = mother != Pedigree::NoParent ? mother : father;
                filled = rows[rowOf[parent]].Length;
                Half(row, rowValues(parent), filled);
            }
            std::fill(row + filled, row + length, 0.0);
            // A parent from further up (an old norn or an import) has its
            // kinships with deeper open norns in their rows.
            const std::uint32_t highestParent = highestParentOf(norn);
            if (highestParent + 1 < depth) {
                const auto deeper = std::upper_bound(older.begin(), older.end(), highestParent,
                                                     [&](std::uint32_t d, std::uint32_t other) {
                                                         return d < pedigree.depth(other);
                                                     });
                for (auto other = deeper; other != older.end(); ++other)
                    row[slot[*other]] =
                        0.5 * (parentKinship(mother, *other) + parentKinship(father, *other));
            }
            // Among the norns of this depth: f(x, y) is half the sum of x's
            // kinships with y's parents, which lie higher up. Worked out
            // before any is written, as a place of this depth may be one a
            // parent had.
            sameDepth.clear();
            for (const std::uint32_t other : opened) {
                const std::uint32_t otherMother = pedigree.mother(other);
                const std::uint32_t otherFather = pedigree.father(other);
                sameDepth.push_back(
                    0.5 * ((otherMother == Pedigree::NoParent ? 0.0 : row[slot[otherMother]]) +
                           (otherFather == Pedigree::NoParent ? 0.0 : row[slot[otherFather]])));
            }
            for (std::size_t i = 0; i < opened.size(); ++i)
                row[slot[opened[i]]] = sameDepth[i];
            row[slot[norn]] = 0.5 * (1.0 + inbreeding[norn]);
        };

        // The rows of those whose last child has this depth are read by the
        // rows made from them, and by those of children of a parent from
        // higher up than they are. Such children come first; then, a closing
        // norn at a time (those with the fewest such children first), the
        // children made from their rows, each row freed after its last; the
        // rest at the end. The order changes no value, only how many rows
        // are held at once.
        const auto isClosing = [&](std::uint32_t parent) {
            return parent != Pedigree::NoParent && lastChildDepth[parent] <= depth;
        };
        const auto close = [&](std::uint32_t norn) {
            rows[rowOf[norn]] = Row();
            freeRows.push_back(rowOf[norn]);
            rowOf[norn] = NoSlot;
        };
        pending.assign(rows.size(), 0);
        links.clear();
        last.clear();
        for (std::uint32_t i = 0; i < opened.size(); ++i) {
            const std::uint32_t norn = opened[i];
            if (highestParentOf(norn) + 1 < depth) {
                makeRow(norn);
                continue;
            }
            bool fromClosing = false;
            for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)})
                if (isClosing(parent)) {
                    ++pending[rowOf[parent]];
                    links.push_back({parent, i});
                    fromClosing = true;
                }
            if (!fromClosing)
                last.push_back(norn);
        }
        for (const std::uint32_t norn : closing)
            if (pending[rowOf[norn]] == 0)
                close(norn);
        std::sort(links.begin(), links.end(), [&](const Link& a, const Link& b) {
            const std::uint32_t aPending = pending[rowOf[a.Parent]];
            const std::uint32_t bPending = pending[rowOf[b.Parent]];
            return aPending != bPending ? aPending < bPending : a.Parent < b.Parent;
        });
        rowMade.assign(opened.size(), false);
        for (const Link& link : links) {
            if (rowMade[link.Child])
                continue;
            rowMade[link.Child] = true;
            const std::uint32_t norn = opened[link.Child];
            makeRow(norn);
            for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)})
                if (isClosing(parent) && --pending[rowOf[parent]] == 0)
                    close(parent);
        }
        for (const std::uint32_t norn : last)
            makeRow(norn);
        older.swap(staying);
        older.insert(older.end(), opened.begin(), opened.end());
        begin = end;
    }
    return inbreeding;
}

} // namespace sippora
