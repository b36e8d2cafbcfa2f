/*
 * Tests the parent-choice helpers: FindParentByPart returns the 0-based position of the first
 * record whose name contains a part, folding case only for ASCII letters; WouldBeOwnParent flags a
 * record matching a given name or moniker; and AssignParentToNamesakes gives every record with a
 * name the chosen mother or father, returning how many records changed.
 */
#include "core/family/ParentChoice.h"

#include "support/TextRecords.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

testing::TextRecord Norn(std::string name, std::string moniker) {
    testing::TextRecord record;
    record.Name = std::move(name);
    record.Moniker = std::move(moniker);
    // Both parent names start as UnknownParent, so an assignment can be shown to leave the other
    // parent as "?".
    record.MotherName = record.FatherName = std::string(UnknownParent);
    return record;
}

// Alice appears at positions 0 and 3 for the namesake cases, and "Anna\xE4" holds a byte outside
// ASCII for the folding cases.
const testing::TestTable Table = {Norn("Alice", "a0000001"), Norn("Bert", "b0000001"),
                                  Norn("Anna\xE4", "a0000002"), Norn("Alice", "a0000003")};

struct FindCase {
    const char* what;
    std::string part;
    std::optional<std::size_t> expected;
};

TEST(ParentChoice, FindsTheFirstRecordContainingThePartWithAsciiLettersFolded) {
    const std::vector<FindCase> cases = {
        {"whole name", "Bert", 1},
        {"part of a name", "ert", 1},
        {"a-z folded", "aLIce", 0},
        {"first of namesakes", "Alice", 0},
        {"first in table order, not the best fit", "A", 0},
        {"umlaut compares unchanged", "a\xE4", 2},
        {"umlaut not folded", "A\xC4", std::nullopt},
        {"no name contains it", "Zed", std::nullopt},
        {"empty part means nobody", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindParentByPart(Table, c.part), c.expected) << c.what;
    }
}

TEST(ParentChoice, ANornSharingTheCurrentNameOrMonikerWouldBeItsOwnParent) {
    const NornData& data = Table;
    // Position 0 is named Alice, so the name alone makes it match. Position 1 has moniker
    // b0000001, so the moniker alone does too. Neither matches in the third call.
    EXPECT_TRUE(WouldBeOwnParent(data, data.NornTable[0], "Alice", "x0000000"));
    EXPECT_TRUE(WouldBeOwnParent(data, data.NornTable[1], "Alice", "b0000001"));
    EXPECT_FALSE(WouldBeOwnParent(data, data.NornTable[1], "Alice", "a0000001"));
}

TEST(ParentChoice, EveryNamesakeTakesTheParentAndNobodyElse) {
    for (const ParentKind kind : {ParentKind::Mother, ParentKind::Father}) {
        testing::TestTable table = Table;
        // The parent is a record of the same table, as in the program.
        EXPECT_EQ(AssignParentToNamesakes(table, "Alice", kind, table.data().NornTable[2]), 2u);
        for (const std::size_t i : {0u, 3u}) {
            const testing::TextRecord r = table[i];
            const bool mother = kind == ParentKind::Mother;
            EXPECT_EQ(mother ? r.MotherName : r.FatherName, "Anna\xE4");
            EXPECT_EQ(mother ? r.MotherMoniker : r.FatherMoniker, "a0000002");
            EXPECT_EQ(mother ? r.FatherName : r.MotherName, "?");
        }
        // Bert and the parent record itself stay equal to the untouched Table.
        EXPECT_EQ(table[1], Table[1]);
        EXPECT_EQ(table[2], Table[2]);
    }
}

TEST(ParentChoice, ANornMayBecomeTheParentOfItsNamesakesListedBeforeIt) {
    testing::TestTable table = Table;
    // Bert is its own namesake, so it gets its own moniker as father moniker and the count is 1.
    EXPECT_EQ(AssignParentToNamesakes(table, "Bert", ParentKind::Father, table.data().NornTable[1]),
              1u);
    EXPECT_EQ(table[1].FatherMoniker, "b0000001");
    // With no record named "Nobody" nothing changes and the count is 0.
    EXPECT_EQ(
        AssignParentToNamesakes(table, "Nobody", ParentKind::Father, table.data().NornTable[0]),
        0u);
}

} // namespace
} // namespace sippora
