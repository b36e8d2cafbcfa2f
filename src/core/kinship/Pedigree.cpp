/*
 * Builds the parent links, a depth and a parents-first order for each record. Monikers are mapped
 * to the last record carrying them, then an iterative depth-first walk up the parents drops any
 * link that closes a cycle. It places each norn once both its parents are placed. byDepth later
 * counting-sorts the norns by the depths found here.
 */
#include "core/kinship/Pedigree.h"

#include <algorithm>

namespace sippora {

Pedigree::Pedigree(const std::vector<NornRecord>& NornTable) {
    const std::size_t count = NornTable.size();
    // The last record of each moniker, as the linking names parents, by the
    // monikers' text numbers.
    TextId largest = 0;
    for (const NornRecord& record : NornTable)
        largest = std::max({largest, record.Moniker, record.MotherMoniker, record.FatherMoniker});
    // Indexed by moniker text number; a moniker no record carries stays NoParent, an unknown
    // parent. An empty table leaves it empty.
    std::vector<std::uint32_t> lastWithMoniker(count == 0 ? 0 : std::size_t{largest} + 1, NoParent);
    // Later records overwrite earlier ones, so the last record of a moniker wins.
    for (std::size_t i = 0; i < count; ++i)
        lastWithMoniker[NornTable[i].Moniker] = static_cast<std::uint32_t>(i);
    const auto recordOf = [&](TextId moniker) { return lastWithMoniker[moniker]; };
    mother_.resize(count);
    father_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        mother_[i] = recordOf(NornTable[i].MotherMoniker);
        father_[i] = recordOf(NornTable[i].FatherMoniker);
    }

    // Depth first up the parents, with an explicit stack; a norn is placed in
    // parentsFirst_ once both its parents are.
    enum : char { NotSeen, OnWalk, Placed };
    std::vector<char> state(count, NotSeen);
    depth_.assign(count, 0);
    parentsFirst_.reserve(count);
    struct Step {
        std::uint32_t Norn;
        int NextParent; // 0 mother, 1 father, 2 both done
    };
    std::vector<Step> walk;
    for (std::size_t root = 0; root < count; ++root) {
        if (state[root] != NotSeen)
            continue;
        state[root] = OnWalk;
        walk.push_back({static_cast<std::uint32_t>(root), 0});
        while (!walk.empty()) {
            Step& step = walk.back();
            const std::uint32_t norn = step.Norn;
            if (step.NextParent < 2) {
                // A reference, so a dropped link is written back into mother_ or father_; the
                // post-increment takes the mother first, then the father.
                std::uint32_t& parent = step.NextParent++ == 0 ? mother_[norn] : father_[norn];
                if (parent == NoParent)
                    continue;
                // OnWalk means the parent is on the current stack, so this link would close a
                // cycle. A Placed parent needs nothing more.
                if (state[parent] == OnWalk) {
                    parent = NoParent;
                    ++droppedLinks_;
                } else if (state[parent] == NotSeen) {
                    state[parent] = OnWalk;
                    walk.push_back({parent, 0}); // invalidates step
                }
                continue;
            }
            // Both parents are placed by now, so their depths are final. For example, a mother at
            // depth 2 and an unknown father give depth 3.
            std::uint32_t depth = 0;
            for (const std::uint32_t parent : {mother_[norn], father_[norn]})
                if (parent != NoParent)
                    depth = std::max(depth, depth_[parent] + 1);
            depth_[norn] = depth;
            greatestDepth_ = std::max(greatestDepth_, depth);
            state[norn] = Placed;
            parentsFirst_.push_back(norn);
            walk.pop_back();
        }
    }
}

std::vector<std::uint32_t> Pedigree::byDepth() const {
    // The count for depth d goes to slot d + 1, and the prefix sum turns the slots into start
    // positions. For depths {0, 1, 0}, the counts [0, 2, 1] become [0, 2, 3], so norns 0 and 2
    // fill places 0 and 1, and norn 1 fills place 2.
    std::vector<std::uint32_t> start(std::size_t{greatestDepth_} + 2, 0);
    for (const std::uint32_t depth : depth_)
        ++start[depth + 1];
    for (std::size_t depth = 1; depth < start.size(); ++depth)
        start[depth] += start[depth - 1];
    std::vector<std::uint32_t> order(size());
    for (std::uint32_t norn = 0; norn < size(); ++norn)
        order[start[depth_[norn]]++] = norn;
    return order;
}

} // namespace sippora
