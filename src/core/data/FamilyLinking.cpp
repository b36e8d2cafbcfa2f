#include "core/data/FamilyLinking.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

// The monikers the records carry (the parents' and, with `own`, their
// own), numbered from 0 in the order met: the arrays of the passes are
// indexed by these numbers, not by the numbers of all the table's texts
// (most of which are names and the details' texts).
struct MonikerNumbers {
    MonikerNumbers(const NornData& data, bool own) : OfText(data.Texts.size(), NoIndex) {
        const auto number = [&](TextId moniker) {
            if (OfText[moniker] == NoIndex)
                OfText[moniker] = static_cast<std::uint32_t>(Count++);
        };
        for (const NornRecord& record : data.NornTable) {
            if (own)
                number(record.Moniker);
            number(record.MotherMoniker);
            number(record.FatherMoniker);
        }
    }

    std::uint32_t operator[](TextId moniker) const { return OfText[moniker]; }

    std::vector<std::uint32_t> OfText;
    std::size_t Count = 0;
};

// What the link passes write back: the Generation of each record, and per
// moniker (numbered as the table's texts) whether some record names it as
// mother or father.
struct LinkResult {
    std::vector<Value> Generation;
    std::vector<char> NamedAsMother, NamedAsFather;
};

LinkResult RaiseFromParents(const std::vector<NornRecord>& table, const MonikerNumbers& number) {
    const std::size_t count = table.size();
    const std::size_t distinct = number.Count;
    std::vector<Value> bestAfterTurn(distinct, NoValue); // max T' so far
    std::vector<Value> bestAtTurn(distinct, NoValue);    // max T of all
    LinkResult out;
    out.Generation.resize(count);
    out.NamedAsMother.assign(distinct, 0);
    out.NamedAsFather.assign(distinct, 0);

    for (std::size_t i = 0; i < count; ++i) {
        const NornRecord& record = table[i];
        const std::uint32_t own = number[record.Moniker], mother = number[record.MotherMoniker],
                            father = number[record.FatherMoniker];
        const Value atTurn = std::max(
            {Value{record.Generation}, bestAfterTurn[mother] + 1, bestAfterTurn[father] + 1});
        const Value selfLinks = (mother == own) + (father == own);
        out.Generation[i] = atTurn + selfLinks;
        bestAfterTurn[own] = std::max(bestAfterTurn[own], atTurn + selfLinks);
        bestAtTurn[own] = std::max(bestAtTurn[own], atTurn);
        out.NamedAsMother[mother] = 1;
        out.NamedAsFather[father] = 1;
    }
    for (std::size_t i = 0; i < count; ++i)
        out.Generation[i] =
            std::max({out.Generation[i], bestAtTurn[number[table[i].MotherMoniker]] + 1,
                      bestAtTurn[number[table[i].FatherMoniker]] + 1});
    return out;
}

void WriteGenerationsAndFlags(NornRecord& record, std::size_t i, const MonikerNumbers& number,
                              const LinkResult& out) {
    record.Generation = ToGeneration(out.Generation[i]);
    if (out.NamedAsMother[number[record.Moniker]])
        record.IsMother = true;
    if (out.NamedAsFather[number[record.Moniker]])
        record.IsFather = true;
}

// The parent's name as the last record with the parent's moniker gives it
// ("?" for an empty one). Without such a record an empty name becomes "?"
// and a name already there stays.
void NameParent(TextId& parentName, std::uint32_t parentIndex, const std::vector<NornRecord>& table,
                TextId unknown) {
    if (parentIndex != NoIndex && table[parentIndex].Name != TextTable::EmptyId)
        parentName = table[parentIndex].Name;
    else if (parentIndex != NoIndex || parentName == TextTable::EmptyId)
        parentName = unknown;
}

// Equal names are equal text numbers.
class SameName {
public:
    explicit SameName(const std::vector<NornRecord>& table) : table_(table) {}

    bool operator()(std::uint32_t a, std::uint32_t b) const {
        return table_[a].Name == table_[b].Name;
    }

private:
    const std::vector<NornRecord>& table_;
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

bool IsUnknown(std::string_view parentName) {
    return parentName.find('?') != std::string_view::npos;
}

} // namespace

void LinkParents(NornData& data) {
    std::vector<NornRecord>& table = data.NornTable;
    const MonikerNumbers number(data, true);
    const LinkResult out = RaiseFromParents(table, number);
    std::vector<std::uint32_t> lastWithId(number.Count, NoIndex);
    for (std::size_t i = 0; i < table.size(); ++i)
        lastWithId[number[table[i].Moniker]] = static_cast<std::uint32_t>(i);

    const TextId unknown = data.Texts.add(UnknownParent);
    for (std::size_t i = 0; i < table.size(); ++i) {
        NornRecord& record = table[i];
        WriteGenerationsAndFlags(record, i, number, out);
        NameParent(record.MotherName, lastWithId[number[record.MotherMoniker]], table, unknown);
        NameParent(record.FatherName, lastWithId[number[record.FatherMoniker]], table, unknown);
    }
}

void LinkGenerations(NornData& data) {
    const MonikerNumbers number(data, true);
    const LinkResult out = RaiseFromParents(data.NornTable, number);
    for (std::size_t i = 0; i < data.NornTable.size(); ++i)
        WriteGenerationsAndFlags(data.NornTable[i], i, number, out);
}

void LevelSiblings(NornData& data) {
    std::vector<NornRecord>& table = data.NornTable;
    const std::size_t count = table.size();
    // Mother and father monikers share one numbering; the groups by mother
    // and by father are kept apart.
    const MonikerNumbers number(data, false);
    const SameName sameName(table);
    // Whether each text holds a "?", worked out once per parent name.
    std::vector<char> unknownChecked(data.Texts.size(), 0);
    const auto unknown = [&](TextId name) {
        char& checked = unknownChecked[name];
        if (!checked)
            checked = IsUnknown(data.text(name)) ? 2 : 1;
        return checked == 2;
    };
    std::vector<Value> atTurn(count);
    std::vector<char> liftsByMother(count), liftsByFather(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NornRecord& record = table[i];
        atTurn[i] = record.Generation;
        liftsByMother[i] = unknown(record.FatherName);
        liftsByFather[i] = unknown(record.MotherName);
    }

    std::vector<TopTwoNames> byMother(number.Count), byFather(number.Count);
    const auto bestLifter = [&](std::size_t i) {
        const auto index = static_cast<std::uint32_t>(i);
        return std::max(byMother[number[table[i].MotherMoniker]].bestOther(index, sameName),
                        byFather[number[table[i].FatherMoniker]].bestOther(index, sameName));
    };
    for (std::size_t i = 0; i < count; ++i) {
        atTurn[i] = std::max(atTurn[i], bestLifter(i));
        const auto index = static_cast<std::uint32_t>(i);
        if (liftsByMother[i])
            byMother[number[table[i].MotherMoniker]].add(atTurn[i], index, sameName);
        if (liftsByFather[i])
            byFather[number[table[i].FatherMoniker]].add(atTurn[i], index, sameName);
    }
    for (std::size_t i = 0; i < count; ++i)
        table[i].Generation = ToGeneration(std::max(atTurn[i], bestLifter(i)));
}

} // namespace sippora
