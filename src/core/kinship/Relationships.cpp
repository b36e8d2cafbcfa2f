#include "core/kinship/Relationships.h"

#include <algorithm>
#include <tuple>

namespace sippora {
namespace {

constexpr std::uint32_t NoStep = Pedigree::NoParent;
// Steps of the lines of descent kept per norn before the search gives up;
// reached only where two norns of a deeply inbred world share ancestors by
// millions of lines and the limit of ways has not been met by then.
constexpr std::size_t MostSteps = std::size_t{1} << 20;
// Pairs of lines, and pairs of levels, compared before the search gives up:
// for the same worlds, and for lines of ancestors thousands of generations
// long that only a made-up register holds.
constexpr std::size_t MostPairs = std::size_t{1} << 22;

// For every norn, whether it or one of its ancestors is an ancestor-or-self
// of `target`: the norns a line of descent towards a common ancestor passes.
std::vector<char> LeadsToAncestorOf(const Pedigree& pedigree, std::uint32_t target) {
    std::vector<char> leads(pedigree.size(), 0);
    std::vector<std::uint32_t> stack{target};
    leads[target] = 1;
    while (!stack.empty()) {
        const std::uint32_t norn = stack.back();
        stack.pop_back();
        for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)}) {
            if (parent != Pedigree::NoParent && !leads[parent]) {
                leads[parent] = 1;
                stack.push_back(parent);
            }
        }
    }
    for (const std::uint32_t norn : pedigree.parentsFirst()) {
        for (const std::uint32_t parent : {pedigree.mother(norn), pedigree.father(norn)})
            if (parent != Pedigree::NoParent && leads[parent])
                leads[norn] = 1;
    }
    return leads;
}

// The lines of descent up from one norn, level by level: level k holds one
// step per line of k generations, each step naming the norn reached and the
// step below it. A level is sorted by norn once complete.
class Lines {
public:
    Lines(const Pedigree& pedigree, std::uint32_t start, std::vector<char> leads)
        : pedigree_(pedigree), leads_(std::move(leads)) {
        steps_.push_back({start, NoStep});
        levelStart_ = {0, 1};
    }

    std::size_t levels() const { return levelStart_.size() - 1; }
    // Whether another level can still hold lines.
    bool growing() const { return !ended_; }
    bool hitLimit() const { return hitLimit_; }

    // Builds the next level; false when there is none.
    bool grow() {
        if (ended_)
            return false;
        const std::size_t begin = levelStart_[levels() - 1], end = levelStart_[levels()];
        for (std::size_t s = begin; s < end; ++s) {
            const std::uint32_t norn = steps_[s].Norn;
            const std::uint32_t mother = pedigree_.mother(norn), father = pedigree_.father(norn);
            // A mother who is also the father is one step, as norns go.
            const std::uint32_t other = father == mother ? Pedigree::NoParent : father;
            for (const std::uint32_t parent : {mother, other}) {
                if (parent == Pedigree::NoParent || !leads_[parent])
                    continue;
                if (steps_.size() >= MostSteps) {
                    hitLimit_ = ended_ = true;
                    steps_.resize(end);
                    return false;
                }
                steps_.push_back({parent, static_cast<std::uint32_t>(s)});
            }
        }
        if (steps_.size() == end) {
            ended_ = true;
            return false;
        }
        std::sort(steps_.begin() + static_cast<std::ptrdiff_t>(end), steps_.end(),
                  [](const Step& a, const Step& b) { return a.Norn < b.Norn; });
        levelStart_.push_back(steps_.size());
        return true;
    }

    std::size_t levelBegin(std::size_t level) const { return levelStart_[level]; }
    std::size_t levelEnd(std::size_t level) const { return levelStart_[level + 1]; }
    std::uint32_t norn(std::size_t step) const { return steps_[step].Norn; }
    std::uint32_t below(std::size_t step) const { return steps_[step].Previous; }

private:
    struct Step {
        std::uint32_t Norn;
        std::uint32_t Previous;
    };
    const Pedigree& pedigree_;
    std::vector<char> leads_;
    std::vector<Step> steps_;
    std::vector<std::size_t> levelStart_;
    bool ended_ = false;
    bool hitLimit_ = false;
};

bool SameParents(const Pedigree& pedigree, std::uint32_t x, std::uint32_t y) {
    const std::uint32_t mx = pedigree.mother(x), fx = pedigree.father(x);
    const std::uint32_t my = pedigree.mother(y), fy = pedigree.father(y);
    if (mx == Pedigree::NoParent || fx == Pedigree::NoParent || mx == fx)
        return false;
    return (mx == my && fx == fy) || (mx == fy && fx == my);
}

class WaySearch {
public:
    WaySearch(const Pedigree& pedigree, std::uint32_t first, std::uint32_t second)
        : pedigree_(pedigree), up_(pedigree, first, LeadsToAncestorOf(pedigree, second)),
          down_(pedigree, second, LeadsToAncestorOf(pedigree, first)), onLine_(pedigree.size(), 0) {
    }

    // Adds every way of Up = up and Down = down.
    void collect(std::size_t up, std::size_t down, std::vector<RelationshipWay>& ways) {
        if (++pairs_ > MostPairs)
            return;
        std::size_t a = up_.levelBegin(up), b = down_.levelBegin(down);
        const std::size_t aEnd = up_.levelEnd(up), bEnd = down_.levelEnd(down);
        while (a < aEnd && b < bEnd) {
            const std::uint32_t na = up_.norn(a), nb = down_.norn(b);
            if (na != nb) {
                (na < nb ? a : b)++;
                continue;
            }
            std::size_t aRun = a, bRun = b;
            while (aRun < aEnd && up_.norn(aRun) == na)
                ++aRun;
            while (bRun < bEnd && down_.norn(bRun) == na)
                ++bRun;
            for (std::size_t i = a; i < aRun; ++i) {
                for (std::size_t j = b; j < bRun; ++j) {
                    if (++pairs_ > MostPairs)
                        return;
                    consider(i, j, up, down, ways);
                }
            }
            a = aRun;
            b = bRun;
        }
    }

    Lines& up() { return up_; }
    Lines& down() { return down_; }
    bool hitLimit() const { return pairs_ > MostPairs || up_.hitLimit() || down_.hitLimit(); }

private:
    void consider(std::size_t upStep, std::size_t downStep, std::size_t up, std::size_t down,
                  std::vector<RelationshipWay>& ways) {
        const std::uint32_t ancestor = up_.norn(upStep);
        // The two lines meet only at the ancestor.
        if (++stamp_ == 0) {
            std::fill(onLine_.begin(), onLine_.end(), 0);
            stamp_ = 1;
        }
        for (std::uint32_t s = up_.below(upStep); s != NoStep; s = up_.below(s))
            onLine_[up_.norn(s)] = stamp_;
        for (std::uint32_t s = down_.below(downStep); s != NoStep; s = down_.below(s))
            if (onLine_[down_.norn(s)] == stamp_)
                return;

        RelationshipWay way;
        way.Up = static_cast<std::uint32_t>(up);
        way.Down = static_cast<std::uint32_t>(down);
        way.CommonAncestors = {ancestor};
        if (up > 0 && down > 0) {
            const std::uint32_t x = up_.norn(up_.below(upStep));
            const std::uint32_t y = down_.norn(down_.below(downStep));
            if (SameParents(pedigree_, x, y)) {
                // Found twice, through either parent: kept once, by the mother.
                if (ancestor != pedigree_.mother(x))
                    return;
                way.Full = true;
                way.CommonAncestors = {pedigree_.mother(x), pedigree_.father(x)};
            }
        }
        way.Chain.resize(up + down + 1);
        std::size_t at = up;
        for (std::uint32_t s = static_cast<std::uint32_t>(upStep); s != NoStep; s = up_.below(s))
            way.Chain[at--] = up_.norn(s);
        at = up;
        for (std::uint32_t s = static_cast<std::uint32_t>(downStep); s != NoStep;
             s = down_.below(s))
            way.Chain[at++] = down_.norn(s);
        ways.push_back(std::move(way));
    }

    const Pedigree& pedigree_;
    Lines up_, down_;
    std::vector<std::uint32_t> onLine_;
    std::uint32_t stamp_ = 0;
    std::size_t pairs_ = 0;
};

bool ShorterWay(const RelationshipWay& a, const RelationshipWay& b) {
    return std::forward_as_tuple(a.Up + a.Down, a.Up, a.Chain) <
           std::forward_as_tuple(b.Up + b.Down, b.Up, b.Chain);
}

} // namespace

Relationships FindRelationships(const Pedigree& pedigree, std::uint32_t first, std::uint32_t second,
                                std::size_t mostWays) {
    Relationships result;
    if (first == second) {
        result.SameNorn = true;
        return result;
    }
    WaySearch search(pedigree, first, second);
    Lines& up = search.up();
    Lines& down = search.down();
    std::vector<RelationshipWay>& ways = result.Ways;
    for (std::size_t length = 0;; ++length) {
        while (up.levels() <= length && up.grow()) {
        }
        while (down.levels() <= length && down.grow()) {
        }
        // Every split of the length into levels that exist on both sides.
        const std::size_t fewestUp = length >= down.levels() ? length - down.levels() + 1 : 0;
        for (std::size_t u = fewestUp; u <= length && u < up.levels(); ++u)
            search.collect(u, length - u, ways);
        if (ways.size() > mostWays || search.hitLimit()) {
            result.MoreNotShown = true;
            break;
        }
        // Past the longest pair of lines that exist, nothing more can meet.
        if (!up.growing() && !down.growing() && length + 2 >= up.levels() + down.levels()) {
            break;
        }
    }
    std::sort(ways.begin(), ways.end(), ShorterWay);
    if (ways.size() > mostWays)
        ways.resize(mostWays);
    return result;
}

} // namespace sippora
