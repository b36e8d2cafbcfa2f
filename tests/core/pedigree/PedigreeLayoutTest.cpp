/*
 * Checks LayOutPedigree, which turns the PedigreeLinks of a norn table into a chart of boxes
 * placed in rows and columns, plus links from parent to child. Hand-made tables are built with
 * norn, laid out from a named root with ancestor and descendant depth limits, and compared with
 * describe's text lines, so each expected list reads as the boxes and then the links. Generated
 * sample worlds are checked instead against reachable, an independent definition of which records
 * belong in which row, and against spacing and link rules. A 99-generation lineage checks that
 * shared ancestors keep the chart's size linear in the table.
 */
#include "core/pedigree/PedigreeLayout.h"

#include "core/data/RegisterParser.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sippora {
namespace {

// A record by name; its moniker is the name padded to 8, parents by name.
testing::TextRecord norn(const std::string& name, const std::string& mother = "",
                         const std::string& father = "") {
    // Padding and then cutting to 8 turns "Kid" into "Kid_____". An empty name stays empty, which
    // the tables use for no parent.
    const auto moniker = [](const std::string& n) {
        return n.empty() ? n : (n + "________").substr(0, 8);
    };
    testing::TextRecord r;
    r.Name = name;
    r.Moniker = moniker(name);
    r.MotherMoniker = moniker(mother);
    r.FatherMoniker = moniker(father);
    return r;
}

// The horizontal pitch of one box. describe divides offsets by it so that columns come out in box
// units, where 0.5 means centred between two boxes.
const double Column = PedigreeBoxWidth + PedigreeColumnGap;

// The links of a table written with its texts.
PedigreeLinks linksOf(const std::vector<testing::TextRecord>& table) {
    // The records are written out with testing::TableOf and the links are built from its
    // NornTable, so parents are resolved by PedigreeLinks itself and not by this test.
    return PedigreeLinks(testing::TableOf(table).NornTable);
}

// "Name row column" per box in box order ("?" for an unknown parent, "+n"
// for n further places), then "Parent>Child" per link ("~" when repeated).
std::vector<std::string> describe(const std::vector<testing::TextRecord>& table,
                                  const PedigreeChart& chart) {
    std::vector<std::string> lines;
    const auto name = [&](std::int32_t box) {
        const auto record = chart.Boxes[static_cast<std::size_t>(box)].Record;
        return record == PedigreeBox::Unknown ? std::string("?")
                                              : table[static_cast<std::size_t>(record)].Name;
    };
    for (std::size_t i = 0; i < chart.Boxes.size(); ++i) {
        const PedigreeBox& box = chart.Boxes[i];
        std::ostringstream line;
        line << name(static_cast<std::int32_t>(i)) << " " << box.Row << " "
             << (box.X - chart.Left) / Column;
        if (box.FurtherPlaces > 0)
            line << " +" << box.FurtherPlaces;
        // "^" marks a box whose ancestors the depth limit cut off, and "v" marks one whose
        // descendants it cut off.
        if (box.MoreAncestors)
            line << " ^";
        if (box.MoreDescendants)
            line << " v";
        lines.push_back(line.str());
    }
    for (const PedigreeLink& link : chart.Links)
        lines.push_back(name(link.Parent) + (link.Repeated ? "~" : ">") + name(link.Child));
    return lines;
}

struct LayoutCase {
    const char* name;
    std::vector<testing::TextRecord> table;
    std::string root;
    std::int32_t ancestors;
    std::int32_t descendants;
    std::vector<std::string> expected;
};

TEST(LayOutPedigree, Cases) {
    // Dad and Mum share the mother Gran, so Kid reaches Gran along two lines. The case expects
    // Gran drawn once with "+1" and the second line shown as Gran~Mum.
    const std::vector<testing::TextRecord> halfSiblingParents = {norn("Gran"),
                                                                 norn("X"),
                                                                 norn("Y"),
                                                                 norn("Dad", "Gran", "X"),
                                                                 norn("Mum", "Gran", "Y"),
                                                                 norn("Kid", "Mum", "Dad")};
    // C has mother B and father A, both children of Root, so walking down from Root reaches C
    // twice. D is a further child of B only.
    const std::vector<testing::TextRecord> cousins = {norn("Root"), norn("A", "", "Root"),
                                                      norn("B", "Root"), norn("C", "B", "A"),
                                                      norn("D", "B")};
    // Rows are negative above the root for ancestors and positive below it for descendants, and
    // the father goes left of the mother. In the last two cases a norn lies on its own line of
    // ancestry, yet the expected charts stay finite: each record is drawn once and each return to
    // it is a repeated link.
    const LayoutCase cases[] = {
        {"FounderHasTwoUnknownParents",
         {norn("Eve")},
         "Eve",
         AllGenerations,
         AllGenerations,
         {"Eve 0 0.5", "? -1 0", "? -1 1", "?>Eve", "?>Eve"}},
        {"FatherLeftMotherRight",
         {norn("Ma"), norn("Pa"), norn("Kid", "Ma", "Pa")},
         "Kid",
         1,
         AllGenerations,
         {"Kid 0 0.5", "Pa -1 0", "Ma -1 1", "Pa>Kid", "Ma>Kid"}},
        {"DepthLimitMarksHiddenAncestors",
         {norn("G"), norn("Ma", "G"), norn("Kid", "Ma")},
         "Kid",
         1,
         AllGenerations,
         {"Kid 0 0.5", "? -1 0", "Ma -1 1 ^", "?>Kid", "Ma>Kid"}},
        {"RepeatedAncestorDrawnOnceAndLinked",
         halfSiblingParents,
         "Kid",
         2,
         0,
         {"Kid 0 1.25", "Dad -1 0.5", "Mum -1 2", "X -2 0", "Gran -2 1 +1", "Y -2 2", "Dad>Kid",
          "Mum>Kid", "X>Dad", "Gran>Dad", "Y>Mum", "Gran~Mum"}},
        {"DescendantsInTableOrderRepeatedChildLinked",
         cousins,
         "Root",
         0,
         AllGenerations,
         {"Root 0 0.5", "A 1 0", "B 1 1", "C 2 0 +1", "D 2 1", "Root>A", "Root>B", "A>C", "B~C",
          "B>D"}},
        {"DescendantDepthLimit",
         cousins,
         "Root",
         0,
         1,
         {"Root 0 0.5", "A 1 0 v", "B 1 1 v", "Root>A", "Root>B"}},
        {"OwnMotherIsALinkToItself",
         {norn("Odd", "Odd")},
         "Odd",
         AllGenerations,
         AllGenerations,
         {"Odd 0 0 +2", "? -1 0", "?>Odd", "Odd~Odd", "Odd~Odd"}},
        {"CycleOfTwoEnds",
         {norn("A", "B"), norn("B", "A")},
         "A",
         AllGenerations,
         AllGenerations,
         {"A 0 0.5 +1", "? -1 0", "B -1 1 +1", "? -2 1", "?>A", "B>A", "?>B", "A~B", "A~B"}},
    };
    for (const auto& c : cases) {
        const PedigreeLinks links = linksOf(c.table);
        // The root is found by name. Every case names a record that exists, so the offset is a
        // valid index.
        const auto root =
            std::find_if(c.table.begin(), c.table.end(),
                         [&](const testing::TextRecord& r) { return r.Name == c.root; });
        const PedigreeChart chart = LayOutPedigree(
            links, static_cast<std::int32_t>(root - c.table.begin()), c.ancestors, c.descendants);
        // The case name goes into the failure message because all the cases run in one test body.
        EXPECT_EQ(describe(c.table, chart), c.expected) << c.name;
    }
}

TEST(LayOutPedigree, NoNornGivesAnEmptyChart) {
    const std::vector<testing::TextRecord> table = {norn("Eve")};
    const PedigreeLinks links = linksOf(table);
    // Both -1 and an index past the one-record table give a chart with no boxes.
    EXPECT_TRUE(LayOutPedigree(links, -1, 3, 3).Boxes.empty());
    EXPECT_TRUE(LayOutPedigree(links, 1, 3, 3).Boxes.empty());
}

// The literal definition: every norn whose shortest line to the chart's
// norn, walking only up (or only down), is within the depth, found by
// relaxing distances until nothing changes. A parent is the last record
// carrying the moniker, found by comparing every pair.
std::map<std::int32_t, std::int32_t> reachable(const std::vector<testing::TextRecord>& table,
                                               std::int32_t from, std::int32_t depth, bool up) {
    std::vector<std::pair<std::int32_t, std::int32_t>> childParent;
    for (std::size_t c = 0; c < table.size(); ++c) {
        for (const auto* moniker : {&table[c].MotherMoniker, &table[c].FatherMoniker}) {
            // last is overwritten on every match, so after the loop it holds the highest matching
            // index. If it is still -1, no record carries the moniker and no pair is added.
            std::int32_t last = -1;
            for (std::size_t q = 0; q < table.size(); ++q)
                if (!moniker->empty() && table[q].Moniker == *moniker)
                    last = static_cast<std::int32_t>(q);
            if (last >= 0)
                childParent.emplace_back(static_cast<std::int32_t>(c), last);
        }
    }
    // Distances start from the chart's norn alone. Walking up follows child to parent, and walking
    // down follows parent to child.
    std::map<std::int32_t, std::int32_t> distance{{from, 0}};
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [child, parent] : childParent) {
            const std::int32_t near = up ? child : parent;
            const std::int32_t far = up ? parent : child;
            const auto at = distance.find(near);
            // A record already at the depth is not extended, so nothing beyond the depth is ever
            // recorded. With depth 2, grandparents get 2 but their parents are never added.
            if (at == distance.end() || at->second >= depth)
                continue;
            const auto known = distance.find(far);
            // A distance is only ever lowered, and no lower bound is crossed, so the loop ends.
            // Keeping the smaller distance puts a norn reached along two lines in the row of the
            // shorter one.
            if (known == distance.end() || known->second > at->second + 1) {
                distance[far] = at->second + 1;
                changed = true;
            }
        }
    }
    return distance;
}

// On generated worlds: each norn within reach is drawn once, in the row of
// its shortest line (ancestors before descendants), the boxes of a row never
// overlap, and every line joins a parent with its child.
TEST(LayOutPedigree, GeneratedWorldsAgreeWithTheDefinition) {
    sample::SampleOptions options = sample::SampleOptions::Demo();
    options.Size = 120;
    options.Depth = 12;
    options.DuplicateMonikers = 3;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        options.Seed = seed;
        const auto table = testing::TextRecordsOf(
            ParseRegisterTable(sample::RegisterBytes(sample::MakePopulation(options))));
        const PedigreeLinks links = linksOf(table);
        // Every seventh record is taken as the root to bound the work. Each root is laid out
        // twice: with limits of 2 up and 1 down, and with no limits.
        for (std::int32_t root = 0; root < static_cast<std::int32_t>(table.size()); root += 7) {
            for (const auto& [up, down] :
                 {std::pair{2, 1}, std::pair{AllGenerations, AllGenerations}}) {
                SCOPED_TRACE(::testing::Message() << "seed " << seed << " root " << root
                                                  << " depth " << up << "/" << down);
                const PedigreeChart chart = LayOutPedigree(links, root, up, down);
                // Rows: ancestors above (negative), descendants below.
                std::map<std::int32_t, std::int32_t> expected;
                for (const auto& [record, distance] : reachable(table, root, up, true))
                    expected[record] = -distance;
                // try_emplace leaves the ancestor rows written first in place. So the root, at
                // distance 0 both ways, and any record that is both an ancestor and a descendant
                // keep their ancestor row.
                for (const auto& [record, distance] : reachable(table, root, down, false))
                    expected.try_emplace(record, distance);
                std::map<std::int32_t, std::int32_t> drawn;
                for (const PedigreeBox& box : chart.Boxes) {
                    if (box.Record != PedigreeBox::Unknown) {
                        // Unknown-parent boxes are skipped. emplace fails for a record seen
                        // before, which flags a record drawn twice.
                        EXPECT_TRUE(drawn.emplace(box.Record, box.Row).second)
                            << "drawn twice: " << box.Record;
                    }
                }
                // Comparing the maps checks both that exactly the reachable records are drawn and
                // that each sits in the row of its shortest line.
                EXPECT_EQ(drawn, expected);

                std::map<std::int32_t, std::vector<double>> rows;
                for (const PedigreeBox& box : chart.Boxes) {
                    rows[box.Row].push_back(box.X);
                    // Every box must lie wholly between chart.Left and chart.Right.
                    EXPECT_GE(box.X, chart.Left);
                    EXPECT_LE(box.X + PedigreeBoxWidth, chart.Right);
                }
                for (auto& [row, xs] : rows) {
                    std::sort(xs.begin(), xs.end());
                    for (std::size_t i = 1; i < xs.size(); ++i)
                        EXPECT_GE(xs[i] - xs[i - 1], Column - 1e-9) << "row " << row;
                }
                for (const PedigreeLink& link : chart.Links) {
                    const auto parent = chart.Boxes[static_cast<std::size_t>(link.Parent)].Record;
                    const auto child = chart.Boxes[static_cast<std::size_t>(link.Child)].Record;
                    // A link's child is always a known record; only the parent end may be an
                    // unknown box.
                    ASSERT_NE(child, PedigreeBox::Unknown);
                    if (parent != PedigreeBox::Unknown) {
                        // A link from a known parent must match the child's mother or father as
                        // the links record them.
                        EXPECT_TRUE(links.mother(child) == parent || links.father(child) == parent);
                    }
                }
            }
        }
    }
}

// Pedigree collapse keeps the chart linear: the 99-generation lineage, all
// generations, draws each ancestor once.
TEST(LayOutPedigree, LineageOf99GenerationsStaysSmall) {
    const auto population = sample::MakePopulation(sample::SampleOptions::Lineage99());
    const auto table = ParseRegisterTable(sample::RegisterBytes(population)).NornTable;
    const PedigreeLinks links(table);
    std::int32_t deepest = 0;
    // The strict comparison keeps the first record of the highest Generation, so the chart starts
    // from the far end of the lineage.
    for (std::size_t i = 0; i < population.Norns.size(); ++i)
        if (population.Norns[i].Generation >
            population.Norns[static_cast<std::size_t>(deepest)].Generation)
            deepest = static_cast<std::int32_t>(i);
    const PedigreeChart chart = LayOutPedigree(links, deepest, AllGenerations, AllGenerations);
    std::set<std::int32_t> records;
    for (const PedigreeBox& box : chart.Boxes)
        if (box.Record != PedigreeBox::Unknown)
            records.insert(box.Record);
    // The limit is linear in the table size, so the chart may not grow with the number of distinct
    // lines that reach a shared ancestor.
    EXPECT_LE(chart.Boxes.size(), 3 * table.size());
    // The set removes duplicates, so equality with the count of known boxes means that no record
    // was drawn twice.
    EXPECT_EQ(records.size(), chart.Boxes.size() - static_cast<std::size_t>(std::count_if(
                                                       chart.Boxes.begin(), chart.Boxes.end(),
                                                       [](const PedigreeBox& b) {
                                                           return b.Record == PedigreeBox::Unknown;
                                                       })));
    // Its longest line of ancestors alone holds 98 of them.
    EXPECT_GE(records.size(), 99u);
}

} // namespace
} // namespace sippora
