/*
 * Checks the three family-linking passes by running each on a table written as texts and reading
 * the table back. Named cases pin single behaviours: how parents are found by moniker, how
 * generations rise in table order, how a refresh settles, and which siblings are lifted. Generated
 * tables then compare each pass, record by record, with its pairwise reference loop. Where passes
 * are chained, each step is fed the reference output, so a difference is reported at the step that
 * made it. The order exercised is LinkParents, then LevelSiblings, then repeated LinkGenerations
 * refreshes.
 */
#include "core/data/FamilyLinking.h"

#include "core/data/ReferenceLinking.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace sippora {

namespace testing {
// Readable failures: gtest would print a record as raw bytes.
void PrintTo(const TextRecord& r, std::ostream* os) {
    *os << "{Name '" << r.Name << "' Moniker '" << r.Moniker << "' Father '" << r.FatherMoniker
        << "'/'" << r.FatherName << "' Mother '" << r.MotherMoniker << "'/'" << r.MotherName
        << "' Generation " << r.Generation << (r.IsFather ? " father" : "")
        << (r.IsMother ? " mother" : "") << "}";
}
} // namespace testing

namespace {

using testing::TextRecord;

// Arguments give the mother's moniker before the father's; an empty moniker links to nobody, as
// the question-mark case below shows.
TextRecord norn(std::string name, std::string moniker, std::string mother = "",
                std::string father = "") {
    return testing::Unlinked(std::move(name), std::move(moniker), std::move(mother),
                             std::move(father));
}

// A pass of core/data/FamilyLinking.h on a table written with texts.
template <void (*Pass)(NornData&)> void onTexts(std::vector<TextRecord>& table) {
    // Round trip through NornData, so the pass runs on the real table type while the tests read
    // and write plain texts.
    NornData data = testing::TableOf(table);
    Pass(data);
    table = testing::TextRecordsOf(data);
}

// Each wrapper shares its pass's name, so the template argument is qualified with sippora:: to
// name the pass on NornData rather than the wrapper itself.
void LinkParents(std::vector<TextRecord>& table) {
    onTexts<sippora::LinkParents>(table);
}
void LevelSiblings(std::vector<TextRecord>& table) {
    onTexts<sippora::LevelSiblings>(table);
}
void LinkGenerations(std::vector<TextRecord>& table) {
    onTexts<sippora::LinkGenerations>(table);
}

// The Generation column in table order, so a whole table's outcome is one vector comparison.
std::vector<std::int32_t> generations(const std::vector<TextRecord>& table) {
    std::vector<std::int32_t> result;
    for (const TextRecord& r : table)
        result.push_back(r.Generation);
    return result;
}

// ---- Named cases -----------------------------------------------------------

TEST(LinkParents, LineOfAncestorsInWrongOrderNeedsOneRefreshPerStep) {
    // A is B's mother, B is C's mother, listed C, B, A.
    std::vector<TextRecord> table = {norn("C", "cccccccc", "bbbbbbbb"),
                                     norn("B", "bbbbbbbb", "aaaaaaaa"), norn("A", "aaaaaaaa")};
    // In table order C is raised from B's generation while B is still 1, and only then is B raised
    // from A, so both end at 2.
    LinkParents(table);
    EXPECT_EQ(generations(table), (std::vector<std::int32_t>{2, 2, 1}));
    EXPECT_EQ(table[0].MotherName, "B");
    EXPECT_EQ(table[1].MotherName, "A");
    EXPECT_EQ(table[2].MotherName, "?");
    EXPECT_EQ(table[0].FatherName, "?");
    EXPECT_TRUE(table[1].IsMother);
    EXPECT_TRUE(table[2].IsMother);
    EXPECT_FALSE(table[0].IsMother);

    // The refresh sees B at 2 and lifts C to 3; a second refresh finds every child one above its
    // parent and changes nothing.
    LinkGenerations(table);
    EXPECT_EQ(generations(table), (std::vector<std::int32_t>{3, 2, 1}));
    LinkGenerations(table);
    EXPECT_EQ(generations(table), (std::vector<std::int32_t>{3, 2, 1})) << "settled";
}

TEST(LinkParents, LineOfAncestorsInOrderIsDoneInOnePass) {
    std::vector<TextRecord> table = {norn("A", "aaaaaaaa"), norn("B", "bbbbbbbb", "aaaaaaaa"),
                                     norn("C", "cccccccc", "bbbbbbbb")};
    // Listed in order, each parent is raised before its child is read: A 1, B 2, C 3.
    LinkParents(table);
    EXPECT_EQ(generations(table), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(LinkParents, SharedMonikerNamesTheLastRecordAndMarksEvery) {
    std::vector<TextRecord> table = {norn("P", "pppppppp"), norn("Q", "pppppppp"),
                                     norn("Kid", "kkkkkkkk", "pppppppp", "pppppppp")};
    // P and Q carry the same moniker: the kid's names come from Q, the later record, for both
    // parents, while both records are flagged as mother and father.
    LinkParents(table);
    EXPECT_EQ(table[2].MotherName, "Q");
    EXPECT_EQ(table[2].FatherName, "Q");
    for (int i : {0, 1}) {
        EXPECT_TRUE(table[i].IsMother) << i;
        EXPECT_TRUE(table[i].IsFather) << i;
    }
    EXPECT_EQ(table[2].Generation, 2);
}

TEST(LinkParents, SharedMonikerRaisesBySeniorOfTheTwo) {
    // P is a grandchild, Q a founder, both with one moniker: the child
    // follows P's higher generation even though Q gives the name.
    std::vector<TextRecord> table = {norn("G", "gggggggg"), norn("P", "pppppppp", "gggggggg"),
                                     norn("Q", "pppppppp"), norn("Kid", "kkkkkkkk", "pppppppp")};
    // The kid's generation is one above the higher of P (2, from G) and Q (1), so 3, even though
    // its mother's name comes from Q.
    LinkParents(table);
    EXPECT_EQ(table[3].MotherName, "Q");
    EXPECT_EQ(generations(table), (std::vector<std::int32_t>{1, 2, 1, 3}));
}

TEST(LinkParents, MotherWithEmptyNameIsUnknownByNameButStillAMother) {
    std::vector<TextRecord> table = {norn("", "mmmmmmmm"), norn("Kid", "kkkkkkkk", "mmmmmmmm")};
    // The link is made by moniker, so an empty name only gives "?" as the name; the flag and the
    // raise to 2 still happen.
    LinkParents(table);
    EXPECT_EQ(table[1].MotherName, "?");
    EXPECT_TRUE(table[0].IsMother);
    EXPECT_EQ(table[1].Generation, 2);
}

TEST(LinkParents, EmptyAndUnknownParentMonikersGiveQuestionMarks) {
    std::vector<TextRecord> table = {norn("A", "aaaaaaaa", "", "316d756d"),
                                     norn("B", "bbbbbbbb", "33646164", "")};
    // Neither an empty moniker nor one that no record carries links anything: names stay "?",
    // generations 1, no flags set.
    LinkParents(table);
    for (const TextRecord& r : table) {
        EXPECT_EQ(r.MotherName, "?");
        EXPECT_EQ(r.FatherName, "?");
        EXPECT_EQ(r.Generation, 1);
        EXPECT_FALSE(r.IsMother || r.IsFather);
    }
}

TEST(LinkParents, NornThatIsItsOwnMotherAndFatherRaisesItselfTwice) {
    // Only a damaged register does this; the pass must still end and agree
    // with the pairwise loop: the pair (p, p) raises p once per link, and the
    // norns after it see the raised value.
    std::vector<TextRecord> table = {norn("Kid1", "k1k1k1k1", "ssssssss"),
                                     norn("Self", "ssssssss", "ssssssss", "ssssssss"),
                                     norn("Kid2", "k2k2k2k2", "ssssssss")};
    // Trace: Kid1 takes 1+1=2 from Self; Self's mother link raises it to 2 and its father link to
    // 3; Kid2 then reads 3 and gets 4.
    LinkParents(table);
    EXPECT_EQ(generations(table), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(table[1].MotherName, "Self");
}

TEST(LinkParents, EmptyTableIsLeftEmpty) {
    // All three passes must accept an empty table and leave it empty.
    std::vector<TextRecord> table;
    LinkParents(table);
    LevelSiblings(table);
    LinkGenerations(table);
    EXPECT_TRUE(table.empty());
}

TEST(LinkGenerations, TakesInChangedMonikersAndKeepsOldFlags) {
    std::vector<TextRecord> table = {norn("A", "aaaaaaaa"), norn("B", "bbbbbbbb"),
                                     norn("Kid", "kkkkkkkk", "aaaaaaaa")};
    LinkParents(table);
    // B's generation and Kid's mother moniker change between passes, as a parent entry does; the
    // refresh takes in the new moniker (Kid becomes 5+1=6), flags B as a mother and clears neither
    // A's flag nor the old mother name.
    table[1].Generation = 5;
    table[2].MotherMoniker = "bbbbbbbb"; // a parent entry replaced the mother
    LinkGenerations(table);
    EXPECT_EQ(table[2].Generation, 6);
    EXPECT_TRUE(table[0].IsMother) << "a replaced parent stays a mother";
    EXPECT_TRUE(table[1].IsMother);
    EXPECT_EQ(table[2].MotherName, "A") << "names are left to the parent entry";
}

TEST(LinkGenerations, SaturatesInsteadOfWrappingRound) {
    // A damaged table at the top of the range: the pairwise loop would
    // overflow, the pass keeps the largest value.
    std::vector<TextRecord> table = {norn("Self", "ssssssss", "ssssssss", "ssssssss"),
                                     norn("Kid", "kkkkkkkk", "ssssssss")};
    // From max-1 the mother link gives max and the father link would give max+1; the pass keeps
    // max, and Kid, one above, stays at max too.
    table[0].Generation = std::numeric_limits<std::int32_t>::max() - 1;
    LinkGenerations(table);
    EXPECT_EQ(table[0].Generation, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(table[1].Generation, std::numeric_limits<std::int32_t>::max());
}

struct LevelCase {
    const char* label;
    // Parent names already filled in, as LinkParents leaves them; the lifting rule reads those
    // names.
    std::vector<TextRecord> table; // after LinkParents
    std::vector<std::int32_t> expected;
};

// Builds a record as LinkParents would leave it, with an empty own moniker, since lifting here
// goes by parents' monikers and names.
TextRecord linked(std::string name, std::string mother, std::string motherName, std::string father,
                  std::string fatherName, std::int32_t generation) {
    TextRecord r = norn(std::move(name), "", std::move(mother), std::move(father));
    r.MotherName = std::move(motherName);
    r.FatherName = std::move(fatherName);
    r.Generation = generation;
    return r;
}

// gtest prints a failing parameter with this, so only the case's label appears instead of raw
// bytes.
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.label;
}

class LevelSiblingsCases : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelSiblingsCases, LiftsAsThePairwiseLoop) {
    std::vector<TextRecord> table = GetParam().table;
    // Checked against both the stated generations and the reference loop, so every field, not only
    // Generation, must match.
    std::vector<TextRecord> expected = table;
    reference::LevelSiblings(expected);
    LevelSiblings(table);
    EXPECT_EQ(generations(table), GetParam().expected);
    EXPECT_EQ(table, expected);
}

// As the cases show: in table order, a record whose mother or father name contains "?" lifts the
// records sharing its other parent's moniker, and not its own name, to its generation; a lifted
// record lifts others in turn only if its own turn is still to come.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSiblingsCases,
    ::testing::Values(
        LevelCase{"FatherNamedWithQuestionMarkLiftsHalfSiblings",
                  {linked("Half", "mum", "Mum", "dad1", "Dad", 1),
                   linked("Kid", "mum", "Mum", "dad2", "Who?", 3),
                   linked("Other", "mum2", "Mum2", "dad2", "Who?", 1)},
                  {3, 3, 1}},
        LevelCase{
            "UnknownMotherLiftsBySharedFather",
            {linked("A", "m1", "?", "dad", "Dad", 4), linked("B", "m2", "Mum", "dad", "Dad", 2)},
            {4, 4}},
        LevelCase{"KnownParentsLiftNobody",
                  {linked("A", "mum", "Mum", "dad", "Dad", 4),
                   linked("B", "mum", "Mum", "dad", "Dad", 1)},
                  {4, 1}},
        LevelCase{"SameNameIsNeverLifted",
                  {linked("Twin", "mum", "Mum", "dad", "?", 5),
                   linked("Twin", "mum", "Mum", "dad", "?", 2)},
                  {5, 2}},
        LevelCase{"SameNameLiftedThroughAnotherName",
                  {linked("Twin", "mum", "Mum", "dad", "?", 5),
                   linked("Twin", "mum", "Mum", "dad", "?", 2),
                   linked("Other", "mum", "Mum", "dad", "?", 1)},
                  {5, 5, 5}},
        LevelCase{"EmptyMonikersAreOneGroup",
                  {linked("A", "", "?", "", "?", 3), linked("B", "", "?", "", "?", 1)},
                  {3, 3}},
        LevelCase{"LiftPassesOnWhenTheLifterComesLater",
                  // C lifts B by their mother, then B, at its turn, lifts A by their father.
                  {linked("C", "x", "X", "c", "?", 4), linked("B", "x", "?", "f", "Dad", 1),
                   linked("A", "y", "Y", "f", "Dad", 1)},
                  {4, 4, 4}},
        LevelCase{"LiftDoesNotReachBackToEarlierTurns",
                  // B's turn has passed when C lifts it, so A stays.
                  {linked("A", "y", "Y", "f", "Dad", 1), linked("B", "x", "?", "f", "Dad", 1),
                   linked("C", "x", "X", "c", "?", 4)},
                  {1, 4, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- Against the pairwise loops on generated tables ------------------------

// Small texts from small pools, so that duplicates, cycles and shared parents
// are common; empty texts and question marks inside names included.
class TableMaker {
public:
    explicit TableMaker(std::uint32_t seed) : rng_(seed) {}

    std::vector<TextRecord> readerTable() {
        // At least one record, so changeParent can always pick one; moniker and name pools near
        // the table's size make shared monikers and names common.
        const int count = pick(1, 40);
        const int monikers = pick(1, count + 2);
        const int names = pick(1, count + 1);
        std::vector<TextRecord> table(static_cast<std::size_t>(count));
        for (TextRecord& r : table) {
            // One record in three has an empty moniker, so empty parent monikers can match it.
            r.Moniker = chance(3) ? "" : "m" + std::to_string(pick(0, monikers - 1));
            r.Name = nameFrom(names);
        }
        // Parents mostly from records made before (lines of ancestors), some
        // from anywhere (cycles, self-parents), some unknown or empty.
        for (int i = 0; i < count; ++i) {
            // A record's parents are chosen from the records made before it, so the generations
            // form lines of ancestors unless the shuffle below reorders them.
            table[static_cast<std::size_t>(i)].MotherMoniker = parentFor(table, i);
            table[static_cast<std::size_t>(i)].FatherMoniker = parentFor(table, i);
        }
        // One table in five keeps the made order, where one LinkParents pass settles every line.
        if (!chance(5))
            std::shuffle(table.begin(), table.end(), rng_);
        return table;
    }

    // Any state at all: names filled in before, flags set, any generation.
    void scramble(std::vector<TextRecord>& table) {
        for (TextRecord& r : table) {
            if (chance(2))
                r.MotherName = chance(2) ? "" : nameFrom(6);
            if (chance(2))
                r.FatherName = chance(2) ? "" : nameFrom(6);
            // Negative and stale generations test that each pass does not rely on LinkParents
            // having run first.
            r.Generation = pick(-3, 9);
            r.IsMother = chance(4);
            r.IsFather = chance(4);
        }
    }

    // What a parent entry does between refreshes.
    void changeParent(std::vector<TextRecord>& table) {
        // Passing the table's size as madeBefore lets the new parent be any record, including this
        // one.
        TextRecord& r = table[static_cast<std::size_t>(pick(0, int(table.size()) - 1))];
        std::string moniker = parentFor(table, int(table.size()));
        std::string name = chance(2) ? "?" : nameFrom(6);
        if (chance(2)) {
            r.MotherMoniker = moniker;
            r.MotherName = name;
        } else {
            r.FatherMoniker = moniker;
            r.FatherName = name;
        }
    }

    // True one time in oneIn; chance(1) is always true.
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }

private:
    // Both bounds are inclusive, as std::uniform_int_distribution draws from the closed range.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::string nameFrom(int names) {
        // Eleven outcomes: 7 in 11 plain names, the rest empty, "?", a name containing "?", or a
        // long name, so the "?" rule meets every kind of name.
        switch (pick(0, 10)) {
        case 0:
            return "";
        case 1:
            return "N?" + std::to_string(pick(0, names - 1));
        case 2:
            return "?";
        case 3:
            return "A longer name " + std::to_string(pick(0, names - 1));
        default:
            return "N" + std::to_string(pick(0, names - 1));
        }
    }

    std::string parentFor(const std::vector<TextRecord>& table, int madeBefore) {
        // Ten outcomes: one empty, one unknown, two any record (self and later records, giving
        // cycles), six an earlier record; the first record has none earlier and gets an empty
        // moniker.
        switch (pick(0, 9)) {
        case 0:
            return "";
        case 1:
            return "unknown" + std::to_string(pick(0, 60)); // also longer than a moniker
        case 2:
        case 3:
            return table[static_cast<std::size_t>(pick(0, int(table.size()) - 1))].Moniker;
        default:
            return madeBefore == 0
                       ? std::string()
                       : table[static_cast<std::size_t>(pick(0, madeBefore - 1))].Moniker;
        }
    }

    // One engine per maker, so a seed reproduces both the table and its later changes; failures
    // report that seed.
    std::mt19937 rng_;
};

using Pass = void (*)(std::vector<TextRecord>&);

// Runs the pass and its reference on copies of the table; on a difference
// names the step and the first record that differs.
::testing::AssertionResult sameAsReference(const std::vector<TextRecord>& table, Pass pass,
                                           Pass referencePass) {
    // Both copies start from the same input, so any difference comes from the passes alone.
    std::vector<TextRecord> fast = table, slow = table;
    pass(fast);
    referencePass(slow);
    // Compared element by element rather than as whole vectors, so the message can name the first
    // differing record with its input.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (fast[i] != slow[i])
            return ::testing::AssertionFailure()
                   << "record " << i << " of " << table.size() << ": got "
                   << ::testing::PrintToString(fast[i]) << ", expected "
                   << ::testing::PrintToString(slow[i]) << ", before "
                   << ::testing::PrintToString(table[i]);
    }
    return ::testing::AssertionSuccess();
}

TEST(FamilyLinkingAgainstPairwiseLoops, StartUpAndRefreshesOnGeneratedRegisters) {
    for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
        TableMaker maker(seed);
        std::vector<TextRecord> table = maker.readerTable();

        ASSERT_TRUE(sameAsReference(table, LinkParents, reference::LinkParents)) << "seed " << seed;
        // The chain continues from the reference's output, so a fault in one step is not carried
        // into the next step's input.
        reference::LinkParents(table);
        ASSERT_TRUE(sameAsReference(table, LevelSiblings, reference::LevelSiblings))
            << "seed " << seed;
        reference::LevelSiblings(table);
        // Four refreshes, each preceded half the time by a parent change, check that refreshes
        // settle the same way as the reference.
        for (int refresh = 0; refresh < 4; ++refresh) {
            if (maker.chance(2))
                maker.changeParent(table);
            ASSERT_TRUE(sameAsReference(table, LinkGenerations, reference::LinkGenerations))
                << "seed " << seed << ", refresh " << refresh;
            reference::LinkGenerations(table);
        }
    }
}

TEST(FamilyLinkingAgainstPairwiseLoops, EachPassFromAnyState) {
    const struct {
        const char* name;
        Pass pass, referencePass;
    } passes[] = {{"LinkParents", LinkParents, reference::LinkParents},
                  {"LevelSiblings", LevelSiblings, reference::LevelSiblings},
                  {"LinkGenerations", LinkGenerations, reference::LinkGenerations}};
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        // Multiplying by the prime 7919 keeps these seeds, 7919 and up, apart from the previous
        // test's 1 to 4000, so other tables are drawn.
        TableMaker maker(seed * 7919u);
        std::vector<TextRecord> table = maker.readerTable();
        // Each pass starts from the same scrambled state, with no earlier pass run, to show it
        // depends on nothing a previous pass leaves.
        maker.scramble(table);
        for (const auto& p : passes)
            ASSERT_TRUE(sameAsReference(table, p.pass, p.referencePass))
                << p.name << ", seed " << seed;
    }
}

TEST(FamilyLinkingAgainstPairwiseLoops, ManyParentMonikersThatNameNoRecord) {
    // Most parent monikers distinct and carried by no record, so the indexes
    // hold about three texts per record.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        std::vector<TextRecord> table(300);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto parent = [&](const char* lost) {
                return rng() % 4 == 0 ? table[rng() % table.size()].Moniker
                                      : lost + std::to_string(rng() % 100000);
            };
            // Own monikers "m0" to "m299" are all distinct; a mother moniker "m" plus a number
            // below 300 still names a record by chance, while "lostdad" ones never do.
            table[i] = norn("N" + std::to_string(rng() % 50), "m" + std::to_string(i));
            table[i].MotherMoniker = parent("m");
            table[i].FatherMoniker = parent("lostdad");
        }
        ASSERT_TRUE(sameAsReference(table, LinkParents, reference::LinkParents)) << seed;
        reference::LinkParents(table);
        // Both later passes start from the reference LinkParents output of the same table rather
        // than from each other.
        ASSERT_TRUE(sameAsReference(table, LevelSiblings, reference::LevelSiblings)) << seed;
        ASSERT_TRUE(sameAsReference(table, LinkGenerations, reference::LinkGenerations)) << seed;
    }
}

} // namespace
} // namespace sippora
