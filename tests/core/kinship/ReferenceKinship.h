#pragma once

// The literal definitions the kinship computations must equal, for small
// tables only: every line of descent is written out, so the work grows as
// 2^generations. Parents are found by scanning the table for the last
// record of each moniker; a parent reached again on its own ancestry is
// dropped by a recursive walk; kinship is Wright's sum over pairs of lines
// that meet only at a common ancestor.

#include "core/data/AlbumMarks.h"
#include "core/kinship/MateSuggestion.h"
#include "core/kinship/NornSex.h"
#include "core/kinship/Relationships.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace sippora::reference {

constexpr int None = -1;

struct Parents {
    std::vector<int> mother, father;
};

inline Parents LinkedParents(const std::vector<testing::TextRecord>& table) {
    const int count = static_cast<int>(table.size());
    Parents parents{std::vector<int>(table.size(), None), std::vector<int>(table.size(), None)};
    for (int child = 0; child < count; ++child)
        for (int p = 0; p < count; ++p) {
            if (table[p].Moniker == table[child].MotherMoniker)
                parents.mother[child] = p;
            if (table[p].Moniker == table[child].FatherMoniker)
                parents.father[child] = p;
        }
    // From each record in table order, up the mother then the father.
    std::vector<int> state(table.size(), 0); // 0 not seen, 1 on the walk, 2 done
    const auto walk = [&](auto&& self, int norn) -> void {
        state[norn] = 1;
        for (std::vector<int>* side : {&parents.mother, &parents.father}) {
            int& parent = (*side)[norn];
            if (parent == None)
                continue;
            if (state[parent] == 1)
                parent = None;
            else if (state[parent] == 0)
                self(self, parent);
        }
        state[norn] = 2;
    };
    for (int root = 0; root < count; ++root)
        if (state[root] == 0)
            walk(walk, root);
    return parents;
}

// From a norn up to an ancestor, both included. A line follows parent
// links, so a norn whose mother is also its father has two lines through
// that parent, alike as norns.
using Line = std::vector<int>;

inline std::vector<Line> LinesUp(const Parents& parents, int norn) {
    std::vector<Line> lines{{norn}};
    for (int parent : {parents.mother[norn], parents.father[norn]}) {
        if (parent == None)
            continue;
        for (Line& above : LinesUp(parents, parent)) {
            above.insert(above.begin(), norn);
            lines.push_back(std::move(above));
        }
    }
    return lines;
}

inline bool MeetOnlyAtTop(const Line& a, const Line& b) {
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.size(); ++j)
            if (a[i] == b[j])
                return false;
    return a.back() == b.back();
}

class Kinships {
public:
    explicit Kinships(const std::vector<testing::TextRecord>& table)
        : parents_(LinkedParents(table)) {}

    const Parents& parents() const { return parents_; }

    double Inbreeding(int norn) {
        const int m = parents_.mother[norn], f = parents_.father[norn];
        return m == None || f == None ? 0.0 : Kinship(m, f);
    }

    double Kinship(int a, int b) {
        if (a == b)
            return 0.5 * (1.0 + Inbreeding(a));
        if (const auto it = kinship_.find({a, b}); it != kinship_.end())
            return it->second;
        double sum = 0.0;
        for (const Line& up : LinesUp(parents_, a))
            for (const Line& down : LinesUp(parents_, b))
                if (MeetOnlyAtTop(up, down))
                    sum += std::pow(0.5, static_cast<double>(up.size() + down.size() - 1)) *
                           (1.0 + Inbreeding(up.back()));
        return kinship_[{a, b}] = sum;
    }

    double Relationship(int a, int b) {
        if (a == b)
            return 1.0;
        return std::min(1.0, 2.0 * Kinship(a, b) /
                                 std::sqrt((1.0 + Inbreeding(a)) * (1.0 + Inbreeding(b))));
    }

private:
    Parents parents_;
    std::map<std::pair<int, int>, double> kinship_;
};

inline bool SameTwoParents(const Parents& parents, int x, int y) {
    const int mx = parents.mother[x], fx = parents.father[x];
    const int my = parents.mother[y], fy = parents.father[y];
    return mx != None && fx != None && mx != fx &&
           ((mx == my && fx == fy) || (mx == fy && fx == my));
}

// Every way, as FindRelationships describes them, all of them sorted; lines
// alike as norns are one way.
inline Relationships FindAll(const Parents& parents, int first, int second) {
    Relationships result;
    if (first == second) {
        result.SameNorn = true;
        return result;
    }
    for (const Line& up : LinesUp(parents, first))
        for (const Line& down : LinesUp(parents, second)) {
            if (!MeetOnlyAtTop(up, down))
                continue;
            RelationshipWay way;
            way.Up = static_cast<std::uint32_t>(up.size() - 1);
            way.Down = static_cast<std::uint32_t>(down.size() - 1);
            const int ancestor = up.back();
            way.CommonAncestors = {static_cast<std::uint32_t>(ancestor)};
            if (way.Up > 0 && way.Down > 0) {
                const int x = up[up.size() - 2], y = down[down.size() - 2];
                if (SameTwoParents(parents, x, y)) {
                    if (ancestor != parents.mother[x])
                        continue;
                    way.Full = true;
                    way.CommonAncestors = {static_cast<std::uint32_t>(parents.mother[x]),
                                           static_cast<std::uint32_t>(parents.father[x])};
                }
            }
            for (int norn : up)
                way.Chain.push_back(static_cast<std::uint32_t>(norn));
            for (auto it = down.rbegin() + 1; it != down.rend(); ++it)
                way.Chain.push_back(static_cast<std::uint32_t>(*it));
            result.Ways.push_back(std::move(way));
        }
    std::sort(result.Ways.begin(), result.Ways.end(),
              [](const RelationshipWay& a, const RelationshipWay& b) {
                  return std::forward_as_tuple(a.Up + a.Down, a.Up, a.Chain) <
                         std::forward_as_tuple(b.Up + b.Down, b.Up, b.Chain);
              });
    result.Ways.erase(std::unique(result.Ways.begin(), result.Ways.end()), result.Ways.end());
    return result;
}

// The sex KnownSex tells from a record's flags.
inline NornSex SexOf(const testing::TextRecord& r) {
    NornRecord flags;
    flags.IsFather = r.IsFather;
    flags.IsMother = r.IsMother;
    return KnownSex(flags);
}

// SuggestMates by its definition, with the kinships above.
inline std::vector<MateCandidate>
SuggestMates(Kinships& kinships, const std::vector<testing::TextRecord>& table, int norn) {
    std::vector<MateCandidate> result;
    const NornSex own = SexOf(table[norn]);
    for (int other = 0; other < static_cast<int>(table.size()); ++other) {
        if (other == norn || table[other].Name.ends_with(AlbumMark))
            continue;
        if (own != NornSex::Unknown && SexOf(table[other]) == own)
            continue;
        result.push_back({static_cast<std::uint32_t>(other), kinships.Kinship(norn, other)});
    }
    const auto key = [](const MateCandidate& c) { return std::llround(c.ChildInbreeding * 1e12); };
    std::stable_sort(result.begin(), result.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return result;
}

} // namespace sippora::reference
