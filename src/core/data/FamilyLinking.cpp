#include "core/data/FamilyLinking.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

constexpr std::uint32_t NoId = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t NoIndex = std::numeric_limits<std::uint32_t>::max();
// Below any Generation, and still far from overflow when one is added.
constexpr Value NoValue = std::numeric_limits<std::int32_t>::min() - Value{2};

// Generations are worked out in 64 bits and stored back saturated, so a
// damaged table with huge values can never wrap round to a negative one.
std::int32_t toGeneration(Value value) {
    return static_cast<std::int32_t>(
        std::min<Value>(value, std::numeric_limits<std::int32_t>::max()));
}

// Numbers the distinct texts among at most a given number of monikers 0, 1,
// 2 ... in the order they are first added. The start-up runs the passes on up
// to 65,535 norns whose records are far apart in memory, so this is a flat
// open-addressing table (linear probing, at most half full, never grown) that
// holds a moniker's bytes in its slot: a moniker has at most 8, and only a
// longer text, which the reader never stores, is compared in its record. The
// views point into the records, whose moniker fields the passes never change.
class MonikerIds {
public:
    explicit MonikerIds(std::size_t mostDistinct)
        : slots_(std::bit_ceil(2 * mostDistinct + 1)), mask_(slots_.size() - 1) {
        keys_.reserve(mostDistinct);
    }

    std::uint32_t add(std::string_view moniker) {
        const Key key(moniker);
        Slot& slot = slotOf(key, moniker);
        if (slot.id == NoId) {
            slot = {key.bytes, static_cast<std::uint32_t>(moniker.size()),
                    static_cast<std::uint32_t>(keys_.size())};
            keys_.push_back(moniker);
        }
        return slot.id;
    }

    std::uint32_t find(std::string_view moniker) { return slotOf(Key(moniker), moniker).id; }

    std::size_t size() const { return keys_.size(); }

    // Starts loading the moniker's first slot. The slots of a large table lie
    // beyond the processor's nearer caches, so the loops ask for a record's
    // slot a few records ahead and find it loaded when they get there.
    void prefetch(std::string_view moniker) const {
        __builtin_prefetch(&slots_[Key(moniker).hash & mask_]);
    }

private:
    struct Key {
        explicit Key(std::string_view moniker) : inSlot(moniker.size() <= sizeof bytes) {
            if (!moniker.empty())
                std::memcpy(&bytes, moniker.data(), std::min(moniker.size(), sizeof bytes));
            hash = inSlot ? bytes ^ moniker.size() : std::hash<std::string_view>{}(moniker);
            // The finaliser of MurmurHash3, so that every byte reaches the low bits.
            hash ^= hash >> 33;
            hash *= 0xff51afd7ed558ccdULL;
            hash ^= hash >> 33;
        }

        std::uint64_t bytes = 0; // the first 8 bytes, zero-padded
        std::uint64_t hash = 0;
        bool inSlot;
    };

    struct Slot {
        std::uint64_t bytes = 0;
        std::uint32_t length = 0; // only compared: a longer text is told apart in its record
        std::uint32_t id = NoId;
    };

    // The slot holding the moniker, or the empty slot where it belongs.
    Slot& slotOf(const Key& key, std::string_view moniker) {
        for (std::size_t at = key.hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.id == NoId || (slot.bytes == key.bytes &&
                                    slot.length == static_cast<std::uint32_t>(moniker.size()) &&
                                    (key.inSlot || keys_[slot.id] == moniker)))
                return slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_;
    std::vector<std::string_view> keys_;
};

// For every record: the id of its own moniker, and the ids of its mother's
// and father's monikers among the records' own (NoId when no record carries
// that moniker).
struct ParentIds {
    std::vector<std::uint32_t> own, mother, father;
    std::size_t distinct = 0;
};

// How many records ahead the loops ask for the slots they will look up.
constexpr std::size_t PrefetchDistance = 8;

ParentIds findParentIds(const std::vector<NornRecord>& table) {
    const std::size_t count = table.size();
    ParentIds result;
    MonikerIds ids(count);
    result.own.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            ids.prefetch(table[i + PrefetchDistance].Moniker);
        result.own[i] = ids.add(table[i].Moniker);
    }
    result.mother.resize(count);
    result.father.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) {
            ids.prefetch(table[i + PrefetchDistance].MotherMoniker);
            ids.prefetch(table[i + PrefetchDistance].FatherMoniker);
        }
        result.mother[i] = ids.find(table[i].MotherMoniker);
        result.father[i] = ids.find(table[i].FatherMoniker);
    }
    result.distinct = ids.size();
    return result;
}

Value valueOf(const std::vector<Value>& values, std::uint32_t id) {
    return id == NoId ? NoValue : values[id];
}

// The Generation and flag part shared by LinkParents and LinkGenerations.
void raiseFromParents(std::vector<NornRecord>& table, const ParentIds& ids) {
    const std::size_t count = table.size();
    std::vector<Value> bestAfterTurn(ids.distinct, NoValue); // max T' so far
    std::vector<Value> bestAtTurn(ids.distinct, NoValue);    // max T of all
    std::vector<Value> afterTurn(count);
    std::vector<char> namedAsMother(ids.distinct, 0), namedAsFather(ids.distinct, 0);

    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t own = ids.own[i], mother = ids.mother[i], father = ids.father[i];
        const Value atTurn =
            std::max({Value{table[i].Generation}, valueOf(bestAfterTurn, mother) + 1,
                      valueOf(bestAfterTurn, father) + 1});
        const Value selfLinks = (mother == own) + (father == own);
        afterTurn[i] = atTurn + selfLinks;
        bestAfterTurn[own] = std::max(bestAfterTurn[own], afterTurn[i]);
        bestAtTurn[own] = std::max(bestAtTurn[own], atTurn);
        if (mother != NoId)
            namedAsMother[mother] = 1;
        if (father != NoId)
            namedAsFather[father] = 1;
    }

    for (std::size_t i = 0; i < count; ++i) {
        NornRecord& record = table[i];
        record.Generation =
            toGeneration(std::max({afterTurn[i], valueOf(bestAtTurn, ids.mother[i]) + 1,
                                   valueOf(bestAtTurn, ids.father[i]) + 1}));
        if (namedAsMother[ids.own[i]])
            record.IsMother = true;
        if (namedAsFather[ids.own[i]])
            record.IsFather = true;
    }
}

// The parent's name as the last record with the parent's moniker gives it.
// Without such a record an empty name becomes "?" and a name already there
// stays.
void nameParent(std::string& parentName, std::uint32_t parentId,
                const std::vector<std::uint32_t>& lastWithId,
                const std::vector<NornRecord>& table) {
    if (parentId != NoId) {
        const std::string& name = table[lastWithId[parentId]].Name;
        parentName.assign(name.empty() ? UnknownParent : std::string_view(name));
    } else if (parentName.empty()) {
        parentName.assign(UnknownParent);
    }
}

// The best values of a group of lifters, kept for two different names so
// that the best of any other name than a given one is at hand.
class TopTwoNames {
public:
    void add(Value value, std::uint32_t index, const std::vector<NornRecord>& table) {
        if (bestIndex_ == NoIndex) {
            best_ = value;
            bestIndex_ = index;
        } else if (table[bestIndex_].Name == table[index].Name) {
            best_ = std::max(best_, value);
        } else if (value > best_) {
            second_ = best_;
            secondIndex_ = bestIndex_;
            best_ = value;
            bestIndex_ = index;
        } else if (secondIndex_ == NoIndex || value > second_) {
            second_ = value;
            secondIndex_ = index;
        }
    }

    // The best value of a lifter whose Name differs from name.
    Value bestOther(const std::string& name, const std::vector<NornRecord>& table) const {
        if (bestIndex_ == NoIndex)
            return NoValue;
        if (table[bestIndex_].Name != name)
            return best_;
        return secondIndex_ == NoIndex ? NoValue : second_;
    }

private:
    Value best_ = NoValue, second_ = NoValue;
    std::uint32_t bestIndex_ = NoIndex, secondIndex_ = NoIndex;
};

bool isUnknown(const std::string& parentName) {
    return parentName.find('?') != std::string::npos;
}

} // namespace

void LinkParents(std::vector<NornRecord>& NornTable) {
    const ParentIds ids = findParentIds(NornTable);
    raiseFromParents(NornTable, ids);

    std::vector<std::uint32_t> lastWithId(ids.distinct);
    for (std::size_t i = 0; i < NornTable.size(); ++i)
        lastWithId[ids.own[i]] = static_cast<std::uint32_t>(i);
    for (std::size_t i = 0; i < NornTable.size(); ++i) {
        NornRecord& record = NornTable[i];
        nameParent(record.MotherName, ids.mother[i], lastWithId, NornTable);
        nameParent(record.FatherName, ids.father[i], lastWithId, NornTable);
    }
}

void LinkGenerations(std::vector<NornRecord>& NornTable) {
    raiseFromParents(NornTable, findParentIds(NornTable));
}

void LevelSiblings(std::vector<NornRecord>& NornTable) {
    const std::size_t count = NornTable.size();
    // Mother and father monikers share one numbering; the groups by mother
    // and by father are kept apart.
    MonikerIds ids(2 * count);
    std::vector<std::uint32_t> motherGroup(count), fatherGroup(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) {
            ids.prefetch(NornTable[i + PrefetchDistance].MotherMoniker);
            ids.prefetch(NornTable[i + PrefetchDistance].FatherMoniker);
        }
        motherGroup[i] = ids.add(NornTable[i].MotherMoniker);
        fatherGroup[i] = ids.add(NornTable[i].FatherMoniker);
    }
    std::vector<TopTwoNames> byMother(ids.size()), byFather(ids.size());

    std::vector<Value> atTurn(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NornRecord& record = NornTable[i];
        atTurn[i] = std::max({Value{record.Generation},
                              byMother[motherGroup[i]].bestOther(record.Name, NornTable),
                              byFather[fatherGroup[i]].bestOther(record.Name, NornTable)});
        const auto index = static_cast<std::uint32_t>(i);
        if (isUnknown(record.FatherName))
            byMother[motherGroup[i]].add(atTurn[i], index, NornTable);
        if (isUnknown(record.MotherName))
            byFather[fatherGroup[i]].add(atTurn[i], index, NornTable);
    }

    for (std::size_t i = 0; i < count; ++i) {
        NornRecord& record = NornTable[i];
        record.Generation = toGeneration(
            std::max({atTurn[i], byMother[motherGroup[i]].bestOther(record.Name, NornTable),
                      byFather[fatherGroup[i]].bestOther(record.Name, NornTable)}));
    }
}

} // namespace sippora
