/*
 * Checks the norn list and family printouts line by line against hand-written layouts and against
 * the literal reference layout. Tables and lists are written as plain strings. Thin wrappers turn
 * them into the table and views the real functions take, and describe renders each printed line as
 * "p<page> l<line> c<column> text". The fixed cases pin row filling, page breaks, sibling and
 * child rules and the gap between the two sections. A seeded random run compares thousands of
 * tables with the reference, and a last test drives the page-by-page sink and its cancel.
 */
#include "core/printing/NornPrintout.h"

#include "core/printing/PrintoutText.h"
#include "core/printing/ReferencePrintout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace sippora {
namespace {

using testing::describe;
using Lines = std::vector<std::string>;

// The printouts of tables and lists written with their texts.
std::vector<std::string_view> viewsOf(const std::vector<std::string>& entries) {
    // The views point into `entries`, so each wrapper passes them on while the caller's strings
    // are still alive.
    return {entries.begin(), entries.end()};
}
PrintLayout PrintNornList(std::int32_t count, const std::vector<std::string>& entries) {
    return sippora::PrintNornList(count, viewsOf(entries));
}
PrintLayout PrintNornFamilies(const std::vector<testing::TextRecord>& table) {
    return sippora::PrintNornFamilies(testing::TableOf(table));
}
PrintLayout PrintListAndFamilies(const std::vector<testing::TextRecord>& table,
                                 const std::vector<std::string>& entries) {
    return sippora::PrintListAndFamilies(testing::TableOf(table), viewsOf(entries));
}
bool PrintListAndFamilies(const std::vector<testing::TextRecord>& table,
                          const std::vector<std::string>& entries, const PageSink& sink) {
    return sippora::PrintListAndFamilies(testing::TableOf(table), viewsOf(entries), sink);
}

// The moniker is the first 8 characters of the name. Siblings are matched by MotherMoniker and
// children by MotherName or FatherName, so tests choose those fields freely.
testing::TextRecord norn(std::string name, std::string motherMoniker, std::string motherName,
                         std::string fatherName, std::int32_t generation = 1) {
    testing::TextRecord r;
    r.Name = std::move(name);
    r.Moniker = r.Name.substr(0, 8);
    r.MotherMoniker = std::move(motherMoniker);
    r.MotherName = std::move(motherName);
    r.FatherName = std::move(fatherName);
    r.Generation = generation;
    return r;
}

std::vector<std::string> numberedNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= count; ++i) {
        names.push_back("N" + std::to_string(i));
    }
    return names;
}

// The lines of page `page` from line `first` to line `last`.
Lines linesOf(const PrintLayout& layout, std::size_t page, int first, int last) {
    Lines selected;
    for (const PrintedLine& line : layout.at(page - 1).Lines) {
        // Lines sit at a pitch of 43 units, so line n has Y = n × 43. Anything between the bounds
        // is kept, even off the pitch.
        if (line.Y >= first * 43 && line.Y <= last * 43) {
            selected.push_back(describe(page, line));
        }
    }
    return selected;
}

TEST(NornList, EightNornsFillRowsOfThreeFromLineTwo) {
    const auto layout = PrintNornList(8, {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"});
    EXPECT_EQ(
        describe(layout),
        (Lines{"p1 l1 c1 **LISTE ALLER 8 NORNS:**", "p1 l2 c1 Ann", "p1 l2 c2 Bob", "p1 l2 c3 Cy",
               "p1 l3 c1 Dee", "p1 l3 c2 Eve", "p1 l3 c3 Fay", "p1 l4 c1 Gus", "p1 l4 c2 Hal"}));
}

TEST(NornList, ContinuesOnLineOneOfPageTwoWithoutHeading) {
    // 58 rows fill lines 2..59 exactly.
    const auto full = PrintNornList(174, numberedNames(174));
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(describe(1, full[0].Lines.back()), "p1 l59 c3 N174");

    const auto layout = PrintNornList(176, numberedNames(176));
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0].Lines.front().Text, "LISTE ALLER 176 NORNS:");
    EXPECT_EQ(describe(1, layout[0].Lines.back()), "p1 l59 c3 N174");
    EXPECT_EQ(linesOf(layout, 2, 1, 59), (Lines{"p2 l1 c1 N175", "p2 l1 c2 N176"}));
}

TEST(NornList, EmptyTablePrintsTheHeadingAlone) {
    EXPECT_EQ(describe(PrintNornList(0, {})), (Lines{"p1 l1 c1 **LISTE ALLER 0 NORNS:**"}));
    EXPECT_EQ(describe(PrintNornFamilies({})), (Lines{"p1 l1 c1 **NORN-FAMILIEN:**"}));
    EXPECT_EQ(describe(PrintListAndFamilies({}, {})),
              (Lines{"p1 l1 c1 **LISTE ALLER 0 NORNS:**", "p1 l3 c1 **NORN-FAMILIEN:**"}));
}

// Siblings are the other norns with Nora's mother moniker "m", whatever their father, so S4 with
// father Udo counts and Other does not. The children are found by the mother name Nora and show
// their other parent in brackets.
TEST(NornFamilies, BlockWithFourSiblingsAndTwoChildren) {
    const std::vector<testing::TextRecord> table{
        norn("Nora", "m", "Mia", "Fritz", 2), norn("S1", "m", "Mia", "Fritz"),
        norn("S2", "m", "Mia", "Fritz"),      norn("Other", "x", "Xena", "Fritz"),
        norn("S3", "m", "Mia", "Fritz"),      norn("S4", "m", "Mia", "Udo"),
        norn("C1", "nora", "Nora", "Tom", 3), norn("C2", "nora", "Nora", "Udo", 3),
    };
    const auto layout = PrintNornFamilies(table);
    EXPECT_EQ(
        linesOf(layout, 1, 1, 8),
        (Lines{"p1 l1 c1 **NORN-FAMILIEN:**", "p1 l2 c1 __NORN: Nora (2)__", "p1 l2 c2 Mutter: Mia",
               "p1 l2 c3 Vater: Fritz", "p1 l3 c1 Geschwister: S1", "p1 l3 c2 S2", "p1 l3 c3 S3",
               "p1 l4 c1 S4", "p1 l5 c1 Kinder:", "p1 l6 c1 C1(Tom)", "p1 l6 c2 C2(Udo)",
               // line 7 stays empty; the next block starts on line 8
               "p1 l8 c1 __NORN: S1 (1)__", "p1 l8 c2 Mutter: Mia", "p1 l8 c3 Vater: Fritz"}));
}

TEST(NornFamilies, NornWithoutRelativesTakesTwoLines) {
    const auto layout = PrintNornFamilies(
        {norn("Ann", "a", "?", "?"), norn("Bob", "b", "?", "?"), norn("Cy", "c", "?", "?")});
    EXPECT_EQ(describe(layout),
              (Lines{"p1 l1 c1 **NORN-FAMILIEN:**", "p1 l2 c1 __NORN: Ann (1)__",
                     "p1 l2 c2 Mutter: ?", "p1 l2 c3 Vater: ?", "p1 l4 c1 __NORN: Bob (1)__",
                     "p1 l4 c2 Mutter: ?", "p1 l4 c3 Vater: ?", "p1 l6 c1 __NORN: Cy (1)__",
                     "p1 l6 c2 Mutter: ?", "p1 l6 c3 Vater: ?"}));
}

TEST(NornFamilies, EmptyMotherMonikersMakeSiblings) {
    const auto layout = PrintNornFamilies(
        {norn("Ann", "", "?", "?"), norn("Bob", "", "?", "?"), norn("Cy", "c", "?", "?")});
    EXPECT_EQ(linesOf(layout, 1, 3, 3), (Lines{"p1 l3 c1 Geschwister: Bob"}));
    EXPECT_EQ(linesOf(layout, 1, 6, 6), (Lines{"p1 l6 c1 Geschwister: Ann"}));
    EXPECT_EQ(linesOf(layout, 1, 9, 9), (Lines{}));
}

TEST(NornFamilies, ChildrenAreFoundByName) {
    // Two norns called Ann: each lists the children of both. A sibling of the
    // same name is left out, and a child whose parents share the name is
    // listed once, by its father's rule.
    const std::vector<testing::TextRecord> table{
        norn("Ann", "m", "Mia", "?"),        norn("Ann", "m", "Mia", "?"),
        norn("Kim", "a1", "Ann", "Bob"),     norn("Kai", "x", "Eve", "Ann"),
        norn("Twin", "a2", "Ann", "Ann", 2),
    };
    const auto layout = PrintNornFamilies(table);
    EXPECT_EQ(
        linesOf(layout, 1, 2, 9),
        (Lines{"p1 l2 c1 __NORN: Ann (1)__", "p1 l2 c2 Mutter: Mia", "p1 l2 c3 Vater: ?",
               "p1 l3 c1 Kinder:", "p1 l4 c1 Kim(Bob)", "p1 l4 c2 Kai(Eve)", "p1 l4 c3 Twin(Ann)",
               // the full row already moved on to line 5, the empty one
               "p1 l6 c1 __NORN: Ann (1)__", "p1 l6 c2 Mutter: Mia", "p1 l6 c3 Vater: ?",
               "p1 l7 c1 Kinder:", "p1 l8 c1 Kim(Bob)", "p1 l8 c2 Kai(Eve)",
               "p1 l8 c3 Twin(Ann)"}));
}

// `heading` holds the two lines that carry the families heading and the first block header.
// PrintTo makes failure messages show only the label.
struct GapCase {
    const char* label;
    std::size_t listEntries;
    Lines heading; // where "NORN-FAMILIEN:" and the first block's header land

    friend void PrintTo(const GapCase& c, std::ostream* os) { *os << c.label; }
};

class ListAndFamiliesGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(ListAndFamiliesGap, PutsTheFamiliesAfterOneEmptyLineOrOnANewPage) {
    const GapCase& c = GetParam();
    const auto layout =
        PrintListAndFamilies({norn("Ann", "a", "?", "?")}, numberedNames(c.listEntries));
    Lines found;
    for (const std::string& line : describe(layout)) {
        // The list heading says "NORNS:", which contains neither marker, so only the families
        // heading and block headers are collected.
        if (line.find("FAMILIEN") != std::string::npos || line.find("NORN:") != std::string::npos) {
            found.push_back(line);
        }
    }
    EXPECT_EQ(found, c.heading);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, ListAndFamiliesGap,
    ::testing::Values(
        GapCase{"LastRowOnLine4", 8, {"p1 l6 c1 **NORN-FAMILIEN:**", "p1 l7 c1 __NORN: Ann (1)__"}},
        GapCase{"LastRowOnLine57",
                3 * 56,
                {"p1 l59 c1 **NORN-FAMILIEN:**", "p2 l1 c1 __NORN: Ann (1)__"}},
        GapCase{"LastRowOnLine58",
                3 * 56 + 1,
                {"p2 l1 c1 **NORN-FAMILIEN:**", "p2 l2 c1 __NORN: Ann (1)__"}},
        GapCase{"LastRowOnLine59",
                3 * 58,
                {"p2 l1 c1 **NORN-FAMILIEN:**", "p2 l2 c1 __NORN: Ann (1)__"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NornFamilies, NoBlankSheetAfterABlockEndingOnTheLastLine) {
    // The heading on line 1 and 29 blocks of two lines: the last block's
    // empty line is line 59, whose page break has nothing left to print.
    std::vector<testing::TextRecord> table;
    for (const std::string& name : numberedNames(29)) {
        table.push_back(norn(name, name, "?", "?"));
    }
    // The reference does end with a blank second sheet, so this test pins the one difference
    // withoutTrailingBlankPage allows.
    EXPECT_EQ(reference::PrintNornFamilies(table).size(), 2u);
    const auto layout = PrintNornFamilies(table);
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(describe(1, layout[0].Lines.back()), "p1 l58 c3 Vater: ?");

    table.push_back(norn("Last", "l", "?", "?"));
    const auto longer = PrintNornFamilies(table);
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_EQ(describe(2, longer[1].Lines.front()), "p2 l1 c1 __NORN: Last (1)__");
}

// Random tables over few names and monikers: repeated names, empty and
// shared mother monikers, "?" parents, parents of both names, and enough
// records to run over several pages.
std::vector<testing::TextRecord> randomTable(std::mt19937& random) {
    // The names include "?", an empty name, a byte above 127 and "Ann +". The literal is split so
    // the hex escape ends after C4.
    static const char* const names[] = {"Ann",
                                        "Bob",
                                        "Ann +",
                                        "?",
                                        "Cy",
                                        "\xC4"
                                        "ra",
                                        ""};
    static const char* const monikers[] = {"", "m1", "m2", "M1", "m3"};
    // Up to 40 records over 7 names and 5 mother monikers make equal names and shared monikers
    // common.
    std::uniform_int_distribution<int> size(0, 40), name(0, 6), moniker(0, 4), generation(1, 5);
    std::vector<testing::TextRecord> table(static_cast<std::size_t>(size(random)));
    for (testing::TextRecord& r : table) {
        r.Name = names[name(random)];
        r.MotherMoniker = monikers[moniker(random)];
        r.MotherName = names[name(random)];
        r.FatherName = names[name(random)];
        r.Generation = generation(random);
    }
    return table;
}

TEST(NornPrintout, MatchesTheLiteralLayoutOnRandomTables) {
    // A fixed seed makes every run draw the same tables, so a failing round number can be
    // replayed.
    std::mt19937 random(1996);
    std::uniform_int_distribution<int> extraEntries(0, 150);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<testing::TextRecord> table = randomTable(random);
        // The list gets up to 150 names besides the table's own, so the list's length and the
        // count in its heading usually differ.
        std::vector<std::string> entries =
            numberedNames(static_cast<std::size_t>(extraEntries(random)));
        for (const testing::TextRecord& r : table) {
            entries.push_back(r.Name);
        }
        std::shuffle(entries.begin(), entries.end(), random);
        // Each layout is compared with the reference minus any trailing blank sheet. ASSERT stops
        // at the first mismatch and names the round.
        const auto count = static_cast<std::int32_t>(table.size());

        ASSERT_EQ(PrintNornList(count, entries),
                  reference::withoutTrailingBlankPage(reference::PrintNornList(count, entries)))
            << "round " << round;
        ASSERT_EQ(PrintNornFamilies(table),
                  reference::withoutTrailingBlankPage(reference::PrintNornFamilies(table)))
            << "round " << round;
        ASSERT_EQ(
            PrintListAndFamilies(table, entries),
            reference::withoutTrailingBlankPage(reference::PrintListAndFamilies(table, entries)))
            << "round " << round;
    }
}

TEST(NornPrintout, PagesGoOutOneByOneAndACancelStopsTheLayout) {
    std::vector<testing::TextRecord> table;
    // All 300 norns share mother moniker "m", so every block lists 299 siblings and the printout
    // runs over more than three pages.
    for (int i = 0; i < 300; ++i) {
        table.push_back(norn("N" + std::to_string(i), "m", "Mama", "Papa"));
    }
    const std::vector<std::string> entries = numberedNames(300);
    const PrintLayout whole = PrintListAndFamilies(table, entries);
    ASSERT_GT(whole.size(), 3u);

    std::vector<PrintProgress> steps;
    std::size_t received = 0;
    // Each page handed to the sink must equal the same page of the whole layout. Returning false
    // after the second page cancels, and the call then returns false.
    const auto cancelAfterTwo = [&](PrintedPage&& page, const PrintProgress& progress) {
        EXPECT_EQ(page, whole[received]);
        steps.push_back(progress);
        return ++received < 2;
    };
    EXPECT_FALSE(PrintListAndFamilies(table, entries, cancelAfterTwo));
    EXPECT_EQ(received, 2u);
    // ItemsTotal counts list entries plus table records: 300 + 300 = 600. A cancel after two pages
    // leaves ItemsDone below it.
    EXPECT_EQ(steps.back().ItemsTotal, entries.size() + table.size());
    EXPECT_LT(steps.back().ItemsDone, steps.back().ItemsTotal);

    received = 0;
    steps.clear();
    // Without a cancel, the sink gets one call per page, ItemsDone never goes down, and the last
    // call reports every item done.
    EXPECT_TRUE(PrintListAndFamilies(table, entries, [&](PrintedPage&&, const PrintProgress& p) {
        EXPECT_TRUE(steps.empty() || p.ItemsDone >= steps.back().ItemsDone);
        steps.push_back(p);
        return true;
    }));
    EXPECT_EQ(steps.size(), whole.size());
    EXPECT_EQ(steps.back().ItemsDone, steps.back().ItemsTotal);
}

} // namespace
} // namespace sippora
