#include "core/data/FamilyLinking.h"

#include "core/text/TextIdTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

// How the indexed passes reproduce the all-pairs loops.
//
// Link passes (p the parent in the outer loop, c the child in the inner one).
// A record's Generation changes only when it is the child, and p's own value
// moves during its turn only at the pair (p, p): a norn that names its own
// moniker as mother and/or father raises itself by one per such link there.
// Let T(x) be x's value when its turn begins and T'(x) the value after its
// own pair (T(x) plus one for each self-link). The children before x in the
// table see T(x), those after it see T'(x). Hence, over the parents q of x
// (every record whose Moniker is x's mother or father moniker):
//   T(x)     = max(start value, T'(q) + 1 for each q before x)
//   final(x) = max(T'(x), T(q) + 1 for each q after x).
// Taking the second maximum over all q instead of only those after x changes
// nothing: an earlier q gives T(q) + 1 <= T'(q) + 1 <= T(x), and x itself,
// when it is its own parent, gives T(x) + 1 <= T'(x). So one running maximum
// of T' and one total maximum of T per moniker suffice: two linear sweeps,
// however many records share one moniker.
//
// Levelling pass (a lifts b). A lifter contributes its value at its own turn,
// U(a), and a's value does not move during its turn, since a record is never
// paired with one of its own name. Hence
//   U(x)     = max(start value, U(a) for the lifters a of x before x)
//   final(x) = max(U(x), U(a) for all lifters a of x)
// where the lifters of x are the records of another Name with x's mother
// moniker whose FatherName holds a "?", and those with x's father moniker
// whose MotherName holds a "?". Each group keeps its two best values of
// different names, so excluding x's own name costs one comparison.

namespace sippora {
namespace {

using Value = std::int64_t;

constexpr std::uint32_t NoIndex = std::numeric_limits<std::uint32_t>::max();
// Below any Generation, and still far from overflow when one is added.
constexpr Value NoValue = std::numeric_limits<std::int32_t>::min() - Value{2};

// Generations are worked out in 64 bits and stored back saturated, so a
// damaged table with huge values can never wrap round to a negative one.
std::int32_t ToGeneration(Value value) {
    return static_cast<std::int32_t>(
        std::min<Value>(value, std::numeric_limits<std::int32_t>::max()));
}

// How many records ahead the loops ask for the slots they will look up.
constexpr std::size_t PrefetchDistance = 16;

// What the link passes take from the records, in one sweep: the numbers of
// the own, mother's and father's monikers (one numbering, so a parent moniker
// that no record carries simply has no record) and the Generation.
struct LinkInput {
    std::vector<std::uint32_t> Own, Mother, Father;
    std::vector<Value> Start;
    std::size_t Distinct = 0;
};

LinkInput ReadLinkInput(const std::vector<NornRecord>& table) {
    const std::size_t count = table.size();
    LinkInput input;
    input.Own.resize(count);
    input.Mother.resize(count);
    input.Father.resize(count);
    input.Start.resize(count);
    TextIdTable ids(count + 16);
    // Each record's three monikers in turn, each hashed once.
    const std::array<std::string NornRecord::*, 3> fields = {
        &NornRecord::Moniker, &NornRecord::MotherMoniker, &NornRecord::FatherMoniker};
    const std::array<std::vector<std::uint32_t>*, 3> columns = {&input.Own, &input.Mother,
                                                                &input.Father};
    ids.sweep(
        3 * count,
        [&](std::size_t at) -> std::string_view { return table[at / 3].*fields[at % 3]; },
        [&](std::size_t at, std::string_view text, const TextIdTable::Key& key) {
            (*columns[at % 3])[at / 3] = ids.add(text, key);
        });
    for (std::size_t i = 0; i < count; ++i)
        input.Start[i] = table[i].Generation;
    input.Distinct = ids.size();
    return input;
}

// What the link passes write back: the Generation of each record, and per
// moniker whether some record names it as mother or father.
struct LinkResult {
    std::vector<Value> Generation;
    std::vector<char> NamedAsMother, NamedAsFather;
};

LinkResult RaiseFromParents(const LinkInput& in) {
    const std::size_t count = in.Own.size();
    std::vector<Value> bestAfterTurn(in.Distinct, NoValue); // max T' so far
    std::vector<Value> bestAtTurn(in.Distinct, NoValue);    // max T of all
    LinkResult out;
    out.Generation.resize(count);
    out.NamedAsMother.assign(in.Distinct, 0);
    out.NamedAsFather.assign(in.Distinct, 0);

    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t own = in.Own[i], mother = in.Mother[i], father = in.Father[i];
        const Value atTurn =
            std::max({in.Start[i], bestAfterTurn[mother] + 1, bestAfterTurn[father] + 1});
        const Value selfLinks = (mother == own) + (father == own);
        out.Generation[i] = atTurn + selfLinks;
        bestAfterTurn[own] = std::max(bestAfterTurn[own], atTurn + selfLinks);
        bestAtTurn[own] = std::max(bestAtTurn[own], atTurn);
        out.NamedAsMother[mother] = 1;
        out.NamedAsFather[father] = 1;
    }
    for (std::size_t i = 0; i < count; ++i)
        out.Generation[i] = std::max(
            {out.Generation[i], bestAtTurn[in.Mother[i]] + 1, bestAtTurn[in.Father[i]] + 1});
    return out;
}

void WriteGenerationsAndFlags(NornRecord& record, std::size_t i, const LinkInput& in,
                              const LinkResult& out) {
    record.Generation = ToGeneration(out.Generation[i]);
    if (out.NamedAsMother[in.Own[i]])
        record.IsMother = true;
    if (out.NamedAsFather[in.Own[i]])
        record.IsFather = true;
}

// The parent's name as the last record with the parent's moniker gives it
// ("?" for an empty one). Without such a record an empty name becomes "?"
// and a name already there stays.
void NameParent(std::string& parentName, std::uint32_t parentIndex,
                const std::vector<NornRecord>& table) {
    // "?" is assigned as a whole string: GCC 12 takes assign("?", 1) for a
    // copy that may overlap itself (-Wrestrict).
    if (parentIndex != NoIndex && !table[parentIndex].Name.empty())
        parentName = table[parentIndex].Name;
    else if (parentIndex != NoIndex || parentName.empty())
        parentName = std::string(UnknownParent);
}

// Tells whether two records have the same Name by 64-bit fingerprints, taken
// in the one sweep over the records; only records whose fingerprints agree
// (nearly always the same name) are compared in the table.
class SameName {
public:
    explicit SameName(const std::vector<NornRecord>& table) : table_(table) {
        fingerprints_.reserve(table.size());
    }

    // Called for the records in table order.
    void take(const std::string& name) {
        fingerprints_.push_back(std::hash<std::string_view>{}(name) ^ name.size());
    }

    bool operator()(std::uint32_t a, std::uint32_t b) const {
        return a == b || (fingerprints_[a] == fingerprints_[b] && table_[a].Name == table_[b].Name);
    }

private:
    const std::vector<NornRecord>& table_;
    std::vector<std::uint64_t> fingerprints_;
};

// The best values of a group of lifters, kept for two different names so
// that the best of any name other than a given record's is at hand.
class TopTwoNames {
public:
    void add(Value value, std::uint32_t index, const SameName& sameName) {
        if (bestIndex_ == NoIndex) {
            best_ = value;
            bestIndex_ = index;
        } else if (sameName(bestIndex_, index)) {
            best_ = std::max(best_, value);
        } else if (value > best_) {
            second_ = best_;
            best_ = value;
            bestIndex_ = index;
        } else {
            second_ = std::max(second_, value);
        }
    }

    // The best value of a lifter whose Name differs from that of the record.
    Value bestOther(std::uint32_t index, const SameName& sameName) const {
        if (bestIndex_ == NoIndex)
            return NoValue;
        return sameName(bestIndex_, index) ? second_ : best_;
    }

private:
    Value best_ = NoValue, second_ = NoValue;
    std::uint32_t bestIndex_ = NoIndex;
};

bool IsUnknown(const std::string& parentName) {
    return parentName.find('?') != std::string::npos;
}

} // namespace

void LinkParents(std::vector<NornRecord>& NornTable) {
    const LinkInput in = ReadLinkInput(NornTable);
    const LinkResult out = RaiseFromParents(in);
    std::vector<std::uint32_t> lastWithId(in.Distinct, NoIndex);
    for (std::size_t i = 0; i < NornTable.size(); ++i)
        lastWithId[in.Own[i]] = static_cast<std::uint32_t>(i);

    for (std::size_t i = 0; i < NornTable.size(); ++i) {
        NornRecord& record = NornTable[i];
        WriteGenerationsAndFlags(record, i, in, out);
        NameParent(record.MotherName, lastWithId[in.Mother[i]], NornTable);
        NameParent(record.FatherName, lastWithId[in.Father[i]], NornTable);
    }
}

void LinkGenerations(std::vector<NornRecord>& NornTable) {
    const LinkInput in = ReadLinkInput(NornTable);
    const LinkResult out = RaiseFromParents(in);
    for (std::size_t i = 0; i < NornTable.size(); ++i)
        WriteGenerationsAndFlags(NornTable[i], i, in, out);
}

void LevelSiblings(std::vector<NornRecord>& NornTable) {
    const std::size_t count = NornTable.size();
    // Mother and father monikers share one numbering; the groups by mother
    // and by father are kept apart.
    TextIdTable ids(count + 16);
    SameName sameName(NornTable);
    std::vector<std::uint32_t> motherGroup(count), fatherGroup(count);
    std::vector<Value> atTurn(count);
    std::vector<char> liftsByMother(count), liftsByFather(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) {
            const NornRecord& ahead = NornTable[i + PrefetchDistance];
            ids.prefetch(ahead.MotherMoniker);
            ids.prefetch(ahead.FatherMoniker);
        }
        const NornRecord& record = NornTable[i];
        motherGroup[i] = ids.add(record.MotherMoniker);
        fatherGroup[i] = ids.add(record.FatherMoniker);
        sameName.take(record.Name);
        atTurn[i] = record.Generation;
        liftsByMother[i] = IsUnknown(record.FatherName);
        liftsByFather[i] = IsUnknown(record.MotherName);
    }

    std::vector<TopTwoNames> byMother(ids.size()), byFather(ids.size());
    const auto bestLifter = [&](std::size_t i) {
        const auto index = static_cast<std::uint32_t>(i);
        return std::max(byMother[motherGroup[i]].bestOther(index, sameName),
                        byFather[fatherGroup[i]].bestOther(index, sameName));
    };
    for (std::size_t i = 0; i < count; ++i) {
        atTurn[i] = std::max(atTurn[i], bestLifter(i));
        const auto index = static_cast<std::uint32_t>(i);
        if (liftsByMother[i])
            byMother[motherGroup[i]].add(atTurn[i], index, sameName);
        if (liftsByFather[i])
            byFather[fatherGroup[i]].add(atTurn[i], index, sameName);
    }
    for (std::size_t i = 0; i < count; ++i)
        NornTable[i].Generation = ToGeneration(std::max(atTurn[i], bestLifter(i)));
}

} // namespace sippora
