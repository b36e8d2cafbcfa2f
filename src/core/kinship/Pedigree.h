#pragma once

#include "core/data/NornRecord.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace sippora {

// Who descends from whom, as the kinship computations see the table: one
// node per record (positions in NornTable, counted from 0).
//
// A norn's mother is the last record in table order whose Moniker equals its
// MotherMoniker, the record whose Name the linking gives as MotherName; the
// same for the father. A moniker that no record carries is an unknown parent,
// so the norn is a founder on that side (egg genomes, imports). Records that
// share a moniker are separate norns; only the last of them has children.
//
// A damaged register can make a norn its own ancestor. The pedigree walks up
// the parents depth first, from each record in table order, and a parent
// reached again while its own ancestry is being walked is a founder there:
// that one parent link is dropped. Every later walk (kinship, relationships,
// the repeated ancestors) then runs on a pedigree without cycles, so it ends
// and needs no recursion.
class Pedigree {
public:
    static constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

    Pedigree() = default;
    explicit Pedigree(const std::vector<NornRecord>& NornTable);

    std::size_t size() const { return mother_.size(); }
    std::uint32_t mother(std::uint32_t norn) const { return mother_[norn]; }
    std::uint32_t father(std::uint32_t norn) const { return father_[norn]; }

    // Every norn after its parents: the order in which values computed from
    // the parents' can be filled in one pass.
    const std::vector<std::uint32_t>& parentsFirst() const { return parentsFirst_; }

    // 0 for a norn without known parents, else 1 + the larger depth of its
    // parents: descending depth visits children before their parents.
    std::uint32_t depth(std::uint32_t norn) const { return depth_[norn]; }
    std::uint32_t greatestDepth() const { return greatestDepth_; }

    // The norns by ascending depth, in table order within a depth: another
    // order with every norn after its parents, a generation at a time.
    std::vector<std::uint32_t> byDepth() const;

    // How many parent links were dropped to break cycles.
    std::size_t droppedLinks() const { return droppedLinks_; }

private:
    std::vector<std::uint32_t> mother_, father_;
    std::vector<std::uint32_t> parentsFirst_;
    std::vector<std::uint32_t> depth_;
    std::uint32_t greatestDepth_ = 0;
    std::size_t droppedLinks_ = 0;
};

} // namespace sippora
