#include "core/pedigree/PedigreeLayout.h"

#include "core/family/ParentRecords.h"

#include <algorithm>

namespace sippora {

PedigreeLinks::PedigreeLinks(const std::vector<NornRecord>& NornTable) {
    ParentRecords parents = FindParentRecords(NornTable);
    mother_ = std::move(parents.Mother);
    father_ = std::move(parents.Father);
    const std::size_t count = mother_.size();
    childStart_.assign(count + 1, 0);
    const auto forEachParent = [&](auto visit) {
        for (std::size_t child = 0; child < count; ++child) {
            visit(mother_[child], static_cast<std::int32_t>(child));
            if (father_[child] != mother_[child])
                visit(father_[child], static_cast<std::int32_t>(child));
        }
    };
    forEachParent([&](std::int32_t parent, std::int32_t) {
        if (parent != None)
            ++childStart_[static_cast<std::size_t>(parent) + 1];
    });
    for (std::size_t i = 0; i < count; ++i)
        childStart_[i + 1] += childStart_[i];
    children_.resize(static_cast<std::size_t>(childStart_.back()));
    std::vector<std::int32_t> next(childStart_.begin(), childStart_.end() - 1);
    forEachParent([&](std::int32_t parent, std::int32_t child) {
        if (parent != None)
            children_[static_cast<std::size_t>(next[static_cast<std::size_t>(parent)]++)] = child;
    });
}

const std::int32_t* PedigreeLinks::childrenBegin(std::int32_t norn) const {
    return children_.data() + childStart_[static_cast<std::size_t>(norn)];
}

const std::int32_t* PedigreeLinks::childrenEnd(std::int32_t norn) const {
    return children_.data() + childStart_[static_cast<std::size_t>(norn) + 1];
}

namespace {

constexpr std::int32_t NoBox = -1;

// One side of the chart, above or below its norn. Boxes are added walking
// outward from the norn's box generation by generation; each new box hangs
// in a tree under the box it was reached from, and a box's tree children
// are added one after another, while that box is visited. Positions count
// the side's boxes in the order they were added, the norn's box being 0.
class ChartSide {
public:
    ChartSide(PedigreeChart& chart, std::vector<std::int32_t>& boxOf, std::int32_t direction)
        : chart_(chart), boxOf_(boxOf),
          direction_(direction), boxes_{0}, firstChild_{NoBox}, lastChild_{NoBox} {}

    std::size_t size() const { return boxes_.size(); }
    std::int32_t box(std::size_t position) const { return boxes_[position]; }

    // The box for `record` (Unknown for a "?") one generation beyond the box
    // at position `from`, or a link to its box where the norn stands already.
    void reach(std::size_t from, std::int32_t record) {
        const std::int32_t fromBox = boxes_[from];
        if (record != PedigreeBox::Unknown) {
            const std::int32_t existing = boxOf_[static_cast<std::size_t>(record)];
            if (existing != NoBox) {
                link(existing, fromBox, true);
                ++chart_.Boxes[static_cast<std::size_t>(existing)].FurtherPlaces;
                return;
            }
        }
        const auto box = static_cast<std::int32_t>(chart_.Boxes.size());
        PedigreeBox added;
        added.Record = record;
        added.Row = chart_.Boxes[static_cast<std::size_t>(fromBox)].Row + direction_;
        chart_.Boxes.push_back(added);
        if (record != PedigreeBox::Unknown)
            boxOf_[static_cast<std::size_t>(record)] = box;
        link(box, fromBox, false);

        const auto position = static_cast<std::int32_t>(boxes_.size());
        boxes_.push_back(box);
        firstChild_.push_back(NoBox);
        lastChild_.push_back(NoBox);
        if (firstChild_[from] == NoBox)
            firstChild_[from] = position;
        lastChild_[from] = position;
    }

    // Sets x[box] for the side's boxes, in layout units from the left end:
    // the tree's leaves take the columns in depth-first order (which keeps
    // each subtree's leaves together and every generation in its order), and
    // every other box stands centred over its first and last tree child. So
    // the boxes of one row never come closer than a column.
    void place(std::vector<double>& x) const {
        const double column = PedigreeBoxWidth + PedigreeColumnGap;
        std::vector<double> at(boxes_.size(), 0);
        double nextColumn = 0;
        std::vector<std::pair<std::int32_t, bool>> stack{{0, false}};
        while (!stack.empty()) {
            const auto [position, childrenPlaced] = stack.back();
            stack.pop_back();
            const auto p = static_cast<std::size_t>(position);
            if (firstChild_[p] == NoBox) {
                at[p] = nextColumn++ * column;
            } else if (childrenPlaced) {
                at[p] = (at[static_cast<std::size_t>(firstChild_[p])] +
                         at[static_cast<std::size_t>(lastChild_[p])]) /
                        2;
            } else {
                stack.push_back({position, true});
                for (std::int32_t child = lastChild_[p]; child >= firstChild_[p]; --child)
                    stack.push_back({child, false});
            }
        }
        for (std::size_t p = 0; p < boxes_.size(); ++p)
            x[static_cast<std::size_t>(boxes_[p])] = at[p];
    }

private:
    // A line between a box of this side and the box it was reached from.
    void link(std::int32_t reached, std::int32_t from, bool repeated) {
        chart_.Links.push_back(direction_ < 0 ? PedigreeLink{reached, from, repeated}
                                              : PedigreeLink{from, reached, repeated});
    }

    PedigreeChart& chart_;
    std::vector<std::int32_t>& boxOf_;
    std::int32_t direction_;
    std::vector<std::int32_t> boxes_;
    std::vector<std::int32_t> firstChild_;
    std::vector<std::int32_t> lastChild_;
};

} // namespace

PedigreeChart LayOutPedigree(const PedigreeLinks& links, std::int32_t norn,
                             std::int32_t ancestorGenerations, std::int32_t descendantGenerations) {
    PedigreeChart chart;
    if (norn < 0 || static_cast<std::size_t>(norn) >= links.size())
        return chart;
    std::vector<std::int32_t> boxOf(links.size(), NoBox);
    PedigreeBox root;
    root.Record = norn;
    chart.Boxes.push_back(root);
    boxOf[static_cast<std::size_t>(norn)] = 0;

    ChartSide above(chart, boxOf, -1);
    for (std::size_t i = 0; i < above.size(); ++i) {
        const std::int32_t box = above.box(i);
        const PedigreeBox current = chart.Boxes[static_cast<std::size_t>(box)];
        if (current.Record == PedigreeBox::Unknown)
            continue;
        const std::int32_t father = links.father(current.Record);
        const std::int32_t mother = links.mother(current.Record);
        if (-current.Row >= ancestorGenerations) {
            chart.Boxes[static_cast<std::size_t>(box)].MoreAncestors =
                father != PedigreeLinks::None || mother != PedigreeLinks::None;
            continue;
        }
        above.reach(i, father);
        above.reach(i, mother);
    }

    ChartSide below(chart, boxOf, +1);
    for (std::size_t i = 0; i < below.size(); ++i) {
        const std::int32_t box = below.box(i);
        const PedigreeBox current = chart.Boxes[static_cast<std::size_t>(box)];
        const std::int32_t* begin = links.childrenBegin(current.Record);
        const std::int32_t* end = links.childrenEnd(current.Record);
        if (current.Row >= descendantGenerations) {
            chart.Boxes[static_cast<std::size_t>(box)].MoreDescendants = begin != end;
            continue;
        }
        for (const std::int32_t* child = begin; child != end; ++child)
            below.reach(i, *child);
    }

    std::vector<double> aboveX(chart.Boxes.size(), 0), belowX(chart.Boxes.size(), 0);
    above.place(aboveX);
    below.place(belowX);
    // The two sides meet in the chart's norn.
    const double shift = aboveX[0] - belowX[0];
    for (std::size_t i = 1; i < below.size(); ++i) {
        const auto box = static_cast<std::size_t>(below.box(i));
        aboveX[box] = belowX[box] + shift;
    }

    const double row = PedigreeBoxHeight + PedigreeRowGap;
    chart.Left = chart.Top = 0;
    bool first = true;
    for (std::size_t i = 0; i < chart.Boxes.size(); ++i) {
        PedigreeBox& box = chart.Boxes[i];
        box.X = aboveX[i] - aboveX[0];
        box.Y = box.Row * row;
        chart.Left = first ? box.X : std::min(chart.Left, box.X);
        chart.Top = first ? box.Y : std::min(chart.Top, box.Y);
        chart.Right =
            first ? box.X + PedigreeBoxWidth : std::max(chart.Right, box.X + PedigreeBoxWidth);
        chart.Bottom =
            first ? box.Y + PedigreeBoxHeight : std::max(chart.Bottom, box.Y + PedigreeBoxHeight);
        first = false;
    }
    return chart;
}

} // namespace sippora
