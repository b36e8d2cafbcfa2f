#include "core/kinship/Kinship.h"

#include "core/data/FamilyLinking.h"
#include "core/kinship/Inbreeding.h"
#include "core/kinship/MateSuggestion.h"
#include "core/kinship/ReferenceKinship.h"
#include "core/kinship/Relationships.h"
#include "core/kinship/TabularInbreeding.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace sippora {

void PrintTo(const RelationshipWay& way, std::ostream* os) {
    *os << "{" << way.Up << "/" << way.Down << (way.Full ? " full" : "") << " via";
    for (std::uint32_t a : way.CommonAncestors)
        *os << " " << a;
    *os << " chain";
    for (std::uint32_t n : way.Chain)
        *os << " " << n;
    *os << "}";
}

void PrintTo(const Relationships& found, std::ostream* os) {
    *os << (found.SameNorn ? "same " : "") << (found.MoreNotShown ? "more " : "") << "[";
    for (const RelationshipWay& way : found.Ways)
        PrintTo(way, os);
    *os << "]";
}

namespace {

using testing::Linked;
using testing::TextRecord;
using testing::Unlinked;

std::uint32_t at(const std::vector<TextRecord>& table, const std::string& name) {
    for (std::uint32_t i = 0; i < table.size(); ++i)
        if (table[i].Name == name)
            return i;
    ADD_FAILURE() << "no norn " << name;
    return 0;
}

// ---- The textbook values ----------------------------------------------------

struct TextbookCase {
    const char* name;
    std::vector<TextRecord> table; // the last norn is the child
    double inbreeding;
};

std::vector<TextbookCase> textbookCases() {
    // Two unrelated founders Mum and Dad, and the mates below.
    const std::vector<TextRecord> founders = {Unlinked("Mum", "Mum", "egg", "egg"),
                                              Unlinked("Dad", "Dad", "egg", "egg")};
    auto with = [&](std::vector<TextRecord> more) {
        std::vector<TextRecord> table = founders;
        table.insert(table.end(), more.begin(), more.end());
        return table;
    };
    return {
        {"ChildOfFullSiblings",
         with({Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Bro", "Bro", "Mum", "Dad"),
               Unlinked("Kid", "Kid", "Sis", "Bro")}),
         0.25},
        {"ChildOfHalfSiblings",
         with({Unlinked("Dad2", "Dad2", "egg"), Unlinked("Sis", "Sis", "Mum", "Dad"),
               Unlinked("Bro", "Bro", "Mum", "Dad2"), Unlinked("Kid", "Kid", "Sis", "Bro")}),
         0.125},
        {"ChildOfFirstCousins",
         with({Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Bro", "Bro", "Mum", "Dad"),
               Unlinked("In1", "In1"), Unlinked("In2", "In2"), Unlinked("C1", "C1", "Sis", "In1"),
               Unlinked("C2", "C2", "In2", "Bro"), Unlinked("Kid", "Kid", "C1", "C2")}),
         0.0625},
        {"ChildOfParentAndChild",
         with({Unlinked("Daughter", "Daughter", "Mum", "Dad"),
               Unlinked("Kid", "Kid", "Daughter", "Dad")}),
         0.25},
        {"ChildOfUnrelatedParents", with({Unlinked("Kid", "Kid", "Mum", "Dad")}), 0.0},
        {"OneParentUnknown",
         with({Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Kid", "Kid", "Sis", "nobody")}),
         0.0},
        {"ChildOfFullSiblingsWhoseParentsAreFullSiblings",
         // f(Sis, Bro) = 1/4 (f(A, A) + 2 f(A, B) + f(B, B)) = 1/4 (1/2 + 1/2 + 1/2).
         with({Unlinked("A", "A", "Mum", "Dad"), Unlinked("B", "B", "Mum", "Dad"),
               Unlinked("Sis", "Sis", "A", "B"), Unlinked("Bro", "Bro", "A", "B"),
               Unlinked("Kid", "Kid", "Sis", "Bro")}),
         0.375},
    };
}

TEST(Inbreeding, TextbookValues) {
    for (const TextbookCase& c : textbookCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<TextRecord> table = Linked(c.table);
        const Kinship kinship(testing::RecordsOf(table));
        EXPECT_DOUBLE_EQ(kinship.inbreeding(static_cast<std::uint32_t>(table.size() - 1)),
                         c.inbreeding);
        EXPECT_EQ(kinship.inbreeding(0), 0.0) << "a founder";
    }
}

TEST(Kinship, CoefficientOfRelationshipOfCloseKin) {
    const std::vector<TextRecord> table =
        Linked({Unlinked("Mum", "Mum"), Unlinked("Dad", "Dad"), Unlinked("Dad2", "Dad2"),
                Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Bro", "Bro", "Mum", "Dad"),
                Unlinked("Half", "Half", "Mum", "Dad2"), Unlinked("Stranger", "Stranger")});
    const Kinship kinship(testing::RecordsOf(table));
    const auto r = [&](const char* a, const char* b) {
        return kinship.relationship(at(table, a), at(table, b));
    };
    EXPECT_DOUBLE_EQ(r("Sis", "Bro"), 0.5);
    EXPECT_DOUBLE_EQ(r("Sis", "Half"), 0.25);
    EXPECT_DOUBLE_EQ(r("Mum", "Sis"), 0.5);
    EXPECT_DOUBLE_EQ(r("Sis", "Stranger"), 0.0);
    EXPECT_DOUBLE_EQ(r("Sis", "Sis"), 1.0);
    EXPECT_DOUBLE_EQ(kinship.kinship(at(table, "Sis"), at(table, "Sis")), 0.5);
}

// ---- Damaged registers --------------------------------------------------------

TEST(Pedigree, ParentsAreTheLastRecordOfAMoniker) {
    const std::vector<TextRecord> table = {Unlinked("P", "p"), Unlinked("Kid", "k", "p", "q"),
                                           Unlinked("Q", "p")};
    const Pedigree pedigree(testing::RecordsOf(table));
    EXPECT_EQ(pedigree.mother(1), 2u);
    EXPECT_EQ(pedigree.father(1), Pedigree::NoParent);
    EXPECT_EQ(pedigree.mother(0), Pedigree::NoParent);
}

TEST(Pedigree, ACycleDropsTheLinkThatClosesIt) {
    // A's mother is B, B's mother is C, C's mother is A; D is its own father.
    const std::vector<TextRecord> table = {Unlinked("A", "a", "b"), Unlinked("B", "b", "c"),
                                           Unlinked("C", "c", "a"), Unlinked("D", "d", "a", "d")};
    const Pedigree pedigree(testing::RecordsOf(table));
    EXPECT_EQ(pedigree.droppedLinks(), 2u);
    EXPECT_EQ(pedigree.mother(0), 1u);
    EXPECT_EQ(pedigree.mother(1), 2u);
    EXPECT_EQ(pedigree.mother(2), Pedigree::NoParent) << "A reached again: a founder there";
    EXPECT_EQ(pedigree.father(3), Pedigree::NoParent);
    EXPECT_EQ(pedigree.mother(3), 0u);
    EXPECT_EQ(pedigree.depth(2), 0u);
    EXPECT_EQ(pedigree.depth(3), 3u);
}

// A line of 65,535 generations, once open and once closed into a cycle:
// every walk must end without deep recursion.
TEST(Pedigree, LongLinesAndCyclesNeitherHangNorOverflow) {
    constexpr std::uint32_t Count = 65535;
    for (const bool closed : {false, true}) {
        std::vector<TextRecord> table(Count);
        for (std::uint32_t i = 0; i < Count; ++i) {
            table[i].Name = table[i].Moniker = std::to_string(i);
            if (i > 0 || closed)
                table[i].MotherMoniker = std::to_string((i + Count - 1) % Count);
        }
        const Kinship kinship(testing::RecordsOf(table));
        EXPECT_EQ(kinship.pedigree().droppedLinks(), closed ? 1u : 0u);
        EXPECT_EQ(kinship.inbreeding(Count - 1), 0.0);
        // Closed, the walk from the first norn drops the second's mother:
        // the first is the last one's child.
        const Relationships found = FindRelationships(kinship.pedigree(), Count - 1, 0, 3);
        ASSERT_EQ(found.Ways.size(), 1u);
        EXPECT_EQ(found.MoreNotShown, closed) << "closed, the two lines are too long to pair all";
        EXPECT_EQ(found.Ways[0].Up, closed ? 0 : Count - 1);
        EXPECT_EQ(found.Ways[0].Down, closed ? 1 : 0);
        EXPECT_EQ(kinship.kinship(Count - 1, 0), closed ? 0.25 : 0.0) << "1/2^65535 is 0";
    }
}

// ---- Relationships, named --------------------------------------------------

TEST(Relationships, FullAndHalfSiblingsAndSeveralAtOnce) {
    // Sis and Bro are full siblings; Half shares only their mother. Kid1 and
    // Kid2 are half siblings (father Bro) whose mothers Sis and Half are
    // sisters by half: half siblings and half cousins at once.
    const std::vector<TextRecord> table =
        Linked({Unlinked("Mum", "Mum"), Unlinked("Dad", "Dad"), Unlinked("Dad2", "Dad2"),
                Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Bro", "Bro", "Mum", "Dad"),
                Unlinked("Half", "Half", "Mum", "Dad2"), Unlinked("Kid1", "Kid1", "Sis", "Bro"),
                Unlinked("Kid2", "Kid2", "Half", "Bro"), Unlinked("Stranger", "Stranger")});
    const Kinship kinship(testing::RecordsOf(table));
    const auto find = [&](const char* a, const char* b) {
        return FindRelationships(kinship.pedigree(), at(table, a), at(table, b), 10);
    };
    const Relationships siblings = find("Sis", "Bro");
    ASSERT_EQ(siblings.Ways.size(), 1u);
    EXPECT_TRUE(siblings.Ways[0].Full);
    EXPECT_EQ(siblings.Ways[0].CommonAncestors,
              (std::vector<std::uint32_t>{at(table, "Mum"), at(table, "Dad")}));
    EXPECT_EQ(siblings.Ways[0].Chain,
              (std::vector<std::uint32_t>{at(table, "Sis"), at(table, "Mum"), at(table, "Bro")}));

    const Relationships half = find("Sis", "Half");
    ASSERT_EQ(half.Ways.size(), 1u);
    EXPECT_FALSE(half.Ways[0].Full);
    EXPECT_EQ(half.Ways[0].CommonAncestors, (std::vector<std::uint32_t>{at(table, "Mum")}));

    const Relationships both = find("Kid1", "Kid2");
    std::vector<std::pair<std::uint32_t, std::uint32_t>> kinds;
    for (const RelationshipWay& way : both.Ways)
        kinds.emplace_back(way.Up, way.Down);
    // Half siblings through Bro; cousins through Mum (Sis and Half half
    // sisters); and through Mum again up Bro's side (Bro and Half), and
    // Kid1's mother Sis is Kid2's father's full sister: aunt lines.
    ASSERT_FALSE(both.Ways.empty());
    EXPECT_EQ(kinds.front(), (std::pair<std::uint32_t, std::uint32_t>{1, 1}));
    EXPECT_FALSE(both.Ways.front().Full);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), std::pair<std::uint32_t, std::uint32_t>{2, 2}),
              kinds.end());

    const Relationships parent = find("Kid1", "Sis");
    ASSERT_FALSE(parent.Ways.empty());
    EXPECT_EQ(parent.Ways[0].Up, 1u);
    EXPECT_EQ(parent.Ways[0].Down, 0u);

    EXPECT_TRUE(find("Sis", "Stranger").Ways.empty());
    EXPECT_FALSE(find("Sis", "Stranger").MoreNotShown);
    EXPECT_TRUE(find("Sis", "Sis").SameNorn);
}

TEST(Relationships, TheLimitKeepsTheShortestAndSaysThereIsMore) {
    const std::vector<TextRecord> table =
        Linked({Unlinked("Mum", "Mum"), Unlinked("Dad", "Dad"), Unlinked("Dad2", "Dad2"),
                Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Bro", "Bro", "Mum", "Dad"),
                Unlinked("Half", "Half", "Mum", "Dad2"), Unlinked("Kid1", "Kid1", "Sis", "Bro"),
                Unlinked("Kid2", "Kid2", "Half", "Bro")});
    const Pedigree pedigree(testing::RecordsOf(table));
    const Relationships all = FindRelationships(pedigree, 6, 7, 100);
    ASSERT_GT(all.Ways.size(), 1u);
    EXPECT_FALSE(all.MoreNotShown);
    const Relationships one = FindRelationships(pedigree, 6, 7, 1);
    ASSERT_EQ(one.Ways.size(), 1u);
    EXPECT_EQ(one.Ways[0], all.Ways[0]);
    EXPECT_TRUE(one.MoreNotShown);
}

// ---- Against the literal definitions, on generated tables --------------------

// Small registers with everything a damaged or inbred world holds: matings
// of siblings, half siblings, parents and children (parents drawn from a few
// norns), monikers used twice, unknown and empty parent monikers, parents
// standing later in the table, norns their own ancestors, the album's dead.
std::vector<TextRecord> generatedTable(std::mt19937& random, int size) {
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<TextRecord> table(static_cast<std::size_t>(size));
    const auto pick = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    for (int i = 0; i < size; ++i) {
        TextRecord& r = table[static_cast<std::size_t>(i)];
        r.Name = "N" + std::to_string(i) + (percent(random) < 20 ? " +" : "");
        r.Moniker = i > 0 && percent(random) < 12 ? table[static_cast<std::size_t>(pick(i))].Moniker
                                                  : "m" + std::to_string(i);
    }
    const auto parentMoniker = [&](int i) -> std::string {
        const int roll = percent(random);
        if (roll < 8)
            return "";
        if (roll < 16)
            return "egg";
        if (roll < 24 || i == 0)
            return table[static_cast<std::size_t>(pick(size))].Moniker;
        return table[static_cast<std::size_t>(pick(i))].Moniker;
    };
    for (int i = 0; i < size; ++i) {
        table[static_cast<std::size_t>(i)].MotherMoniker = parentMoniker(i);
        table[static_cast<std::size_t>(i)].FatherMoniker = parentMoniker(i);
    }
    return Linked(table);
}

TEST(Kinship, EqualsTheSumOverLinesOfDescentOnGeneratedTables) {
    std::mt19937 random(14);
    constexpr double Tolerance = 1e-12;
    for (int round = 0; round < 400; ++round) {
        const std::vector<TextRecord> table = generatedTable(random, 2 + round % 7);
        SCOPED_TRACE("table " + std::to_string(round));
        const Kinship kinship(testing::RecordsOf(table));
        // Every couple summed over its ancestors: what a register with too
        // many norns open at once falls back to.
        const Kinship overAncestors(testing::RecordsOf(table), 0);
        reference::Kinships expected(table);
        const auto count = static_cast<std::uint32_t>(table.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            EXPECT_NEAR(overAncestors.inbreeding(i), expected.Inbreeding(int(i)), Tolerance);
            const int mother = expected.parents().mother[i], father = expected.parents().father[i];
            EXPECT_EQ(kinship.pedigree().mother(i),
                      mother == reference::None ? Pedigree::NoParent : std::uint32_t(mother));
            EXPECT_EQ(kinship.pedigree().father(i),
                      father == reference::None ? Pedigree::NoParent : std::uint32_t(father));
            EXPECT_NEAR(kinship.inbreeding(i), expected.Inbreeding(int(i)), Tolerance);
        }
        for (std::uint32_t a = 0; a < count; ++a) {
            const std::vector<double> column = kinship.kinshipWithEveryNorn(a);
            for (std::uint32_t b = 0; b < count; ++b) {
                SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
                const double f = expected.Kinship(int(a), int(b));
                EXPECT_NEAR(kinship.kinship(a, b), f, Tolerance);
                EXPECT_NEAR(column[b], f, Tolerance);
                EXPECT_NEAR(kinship.relationship(a, b), expected.Relationship(int(a), int(b)),
                            Tolerance);
            }
        }
    }
}

// Larger tables than the lines of descent can take: the kinships of the open
// norns against the sums over each couple's ancestors, with every bound on
// the open norns (too low a bound gives nothing, never a wrong value).
TEST(Inbreeding, OpenNornsEqualTheSumsOverAncestorsOnLargerTables) {
    std::mt19937 random(1416);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("table " + std::to_string(round));
        const std::vector<TextRecord> table = generatedTable(random, 20 + 13 * round);
        const Kinship overAncestors(testing::RecordsOf(table), 0);
        for (const std::size_t maxOpen :
             {std::size_t{1}, std::size_t{5}, std::size_t{40}, Kinship::DefaultMaxOpenNorns}) {
            const std::optional<std::vector<double>> open =
                InbreedingOfOpenNorns(overAncestors.pedigree(), maxOpen);
            if (!open)
                continue;
            ASSERT_EQ(open->size(), table.size());
            for (std::uint32_t i = 0; i < table.size(); ++i)
                EXPECT_NEAR((*open)[i], overAncestors.inbreeding(i), 1e-12) << "norn " << i;
        }
        EXPECT_TRUE(InbreedingOfOpenNorns(overAncestors.pedigree(), Kinship::DefaultMaxOpenNorns))
            << "a small table fits";
    }
}

// Generations of `width` norns whose parents come from up to `reach`
// generations before (a few unknown): norns open across many depths, whose
// places are given again while their rows are still read, and children of
// a parent from further up than the other.
std::vector<TextRecord> reachingTable(std::mt19937& random, int generations, int width, int reach) {
    std::vector<TextRecord> table;
    const auto pick = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    for (int g = 0; g < generations; ++g) {
        for (int i = 0; i < width; ++i) {
            TextRecord r;
            r.Moniker = "m" + std::to_string(table.size());
            r.Name = "N" + r.Moniker;
            if (g > 0) {
                const auto parent = [&] {
                    const int from = std::max(0, g - 1 - pick(reach));
                    return pick(100) < 5 ? std::string("egg")
                                         : table[std::size_t(from * width + pick(width))].Moniker;
                };
                r.MotherMoniker = parent();
                r.FatherMoniker = parent();
            }
            table.push_back(r);
        }
    }
    return Linked(table);
}

// A world bred generation by generation, `width` norns each, their parents
// drawn from the generation before (a few unknown): many couples at one depth.
std::vector<TextRecord> generationsTable(std::mt19937& random, int generations, int width) {
    return reachingTable(random, generations, width, 1);
}

// The open norns' rows hold only part of the kinships, each worked out once:
// the same doubles as with the kinship of every pair kept, not only near.
TEST(Inbreeding, OpenNornsMakeTheSameSumsAsEveryPairKept) {
    std::mt19937 random(1418);
    const auto compare = [](const std::vector<TextRecord>& table) {
        const Pedigree pedigree(testing::RecordsOf(table));
        const std::vector<double> expected = reference::TabularInbreeding(pedigree);
        const std::optional<std::vector<double>> open =
            InbreedingOfOpenNorns(pedigree, Kinship::DefaultMaxOpenNorns);
        ASSERT_TRUE(open);
        ASSERT_EQ(open->size(), expected.size());
        for (std::uint32_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ((*open)[i], expected[i]) << "norn " << i;
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("damaged table " + std::to_string(round));
        compare(generatedTable(random, 2 + round % 60));
    }
    for (int round = 0; round < 40; ++round) {
        const int reach = 1 + round % 8;
        SCOPED_TRACE("reaching " + std::to_string(reach) + " generations, round " +
                     std::to_string(round));
        compare(reachingTable(random, 10 + round % 25, 4 + round % 30, reach));
    }
}

// Worlds wide enough that the couples of one depth are walked on several
// threads: the same F as the kinships of the open norns, norn by norn.
TEST(Inbreeding, CouplesWalkedOnSeveralThreadsEqualTheOpenNorns) {
    std::mt19937 random(1417);
    for (const int width : {70, 300}) {
        SCOPED_TRACE("generations of " + std::to_string(width));
        const std::vector<TextRecord> table = generationsTable(random, 12, width);
        const Kinship overAncestors(testing::RecordsOf(table), 0);
        const std::optional<std::vector<double>> open =
            InbreedingOfOpenNorns(overAncestors.pedigree(), Kinship::DefaultMaxOpenNorns);
        ASSERT_TRUE(open);
        for (std::uint32_t i = 0; i < table.size(); ++i)
            ASSERT_NEAR((*open)[i], overAncestors.inbreeding(i), 1e-12) << "norn " << i;
    }
}

TEST(Relationships, EqualTheLinesOfDescentOnGeneratedTables) {
    std::mt19937 random(1414);
    for (int round = 0; round < 400; ++round) {
        const std::vector<TextRecord> table = generatedTable(random, 2 + round % 8);
        SCOPED_TRACE("table " + std::to_string(round));
        const Pedigree pedigree(testing::RecordsOf(table));
        const reference::Parents parents = reference::LinkedParents(table);
        const auto count = static_cast<std::uint32_t>(table.size());
        for (std::uint32_t a = 0; a < count; ++a) {
            for (std::uint32_t b = 0; b < count; ++b) {
                SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
                const Relationships all = reference::FindAll(parents, int(a), int(b));
                EXPECT_EQ(
                    FindRelationships(pedigree, a, b, std::numeric_limits<std::size_t>::max()),
                    all);
                for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
                    Relationships cut = all;
                    cut.MoreNotShown = cut.Ways.size() > limit;
                    if (cut.MoreNotShown)
                        cut.Ways.resize(limit);
                    EXPECT_EQ(FindRelationships(pedigree, a, b, limit), cut) << "limit " << limit;
                }
            }
        }
    }
}

TEST(MateSuggestion, EqualsItsDefinitionOnGeneratedTables) {
    std::mt19937 random(4114);
    for (int round = 0; round < 300; ++round) {
        const std::vector<TextRecord> table = generatedTable(random, 2 + round % 8);
        SCOPED_TRACE("table " + std::to_string(round));
        const Kinship kinship(testing::RecordsOf(table));
        reference::Kinships expected(table);
        for (std::uint32_t a = 0; a < table.size(); ++a) {
            const std::vector<MateCandidate> mates =
                SuggestMates(kinship, testing::TableOf(table), a);
            const std::vector<MateCandidate> wanted =
                reference::SuggestMates(expected, table, int(a));
            ASSERT_EQ(mates.size(), wanted.size());
            for (std::size_t i = 0; i < mates.size(); ++i) {
                EXPECT_EQ(mates[i].Norn, wanted[i].Norn);
                EXPECT_NEAR(mates[i].ChildInbreeding, wanted[i].ChildInbreeding, 1e-12);
            }
        }
    }
}

TEST(MateSuggestion, OffersTheLivingOfTheOtherSexLeastRelatedFirst) {
    const std::vector<TextRecord> table = Linked(
        {Unlinked("Mum", "Mum"), Unlinked("Dad", "Dad"), Unlinked("Sis", "Sis", "Mum", "Dad"),
         Unlinked("Bro", "Bro", "Mum", "Dad"), Unlinked("Other", "Other"),
         Unlinked("Other2", "Other2"), Unlinked("Gone +", "Gone"),
         Unlinked("Young", "Young", "Sis", "Other"), Unlinked("Young2", "Young2", "Mum", "Bro"),
         Unlinked("Niece", "Niece", "Other2", "Bro")});
    const Kinship kinship(testing::RecordsOf(table));
    // Sis is a mother: the fathers and the young, not the mothers Mum and
    // Other2, not the dead.
    std::vector<std::string> names;
    std::vector<double> inbreeding;
    for (const MateCandidate& mate :
         SuggestMates(kinship, testing::TableOf(table), at(table, "Sis"))) {
        names.push_back(table[mate.Norn].Name);
        inbreeding.push_back(mate.ChildInbreeding);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Other", "Niece", "Dad", "Bro", "Young", "Young2"}));
    EXPECT_EQ(inbreeding, (std::vector<double>{0.0, 0.125, 0.25, 0.25, 0.25, 0.25}));
}

} // namespace
} // namespace sippora
