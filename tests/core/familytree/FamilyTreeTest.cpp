/*
 * Checks FamilyTree against ReferenceTree, which builds the same tree by expanding every node
 * literally. Tree turns a table of text records into a FamilyTree. Outline flattens either tree
 * into indented lines so the two can be compared as strings, and AppendRows does the same for each
 * row's subtree size. Hand-written shapes, thousands of seeded random tables, language switches,
 * searches and first-occurrence queries must all agree with the reference. Couple lineages check
 * row counts and searches at depths too large to expand.
 */
#include "core/familytree/FamilyTree.h"

#include "core/familytree/ReferenceTree.h"
#include "core/familytree/TreeTables.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace sippora {
namespace {

using testing::CoupleLineage;
using testing::Norn;
using testing::ReferenceNode;
using testing::ReferenceTree;

// The tree of a table written with its texts.
FamilyTree Tree(const std::vector<testing::TextRecord>& table) {
    // The records pass through testing::TableOf first; every test here builds its FamilyTree this
    // way.
    return FamilyTree(testing::TableOf(table));
}

// The fully expanded tree as indented lines, two spaces per level.
void AppendOutline(const FamilyTree& tree, FamilyTree::Node node, int depth, std::string& out) {
    // Written in preorder, a node before its children in row order, so repeated ancestors are
    // expanded in full; a node C at depth 2 gives "    C\n".
    out += std::string(2 * depth, ' ') + std::string(tree.text(node)) + "\n";
    for (std::size_t row = 0; row < tree.childCount(node); ++row) {
        AppendOutline(tree, tree.child(node, row), depth + 1, out);
    }
}

std::string Outline(const FamilyTree& tree) {
    std::string out;
    // Top-level rows are the founders in table order followed by "?", each at depth 0.
    for (std::size_t row = 0; row < tree.topLevelCount(); ++row) {
        AppendOutline(tree, tree.topLevel(row), 0, out);
    }
    return out;
}

// Same layout for the reference tree, so both Outline results compare as plain strings.
void AppendOutline(const ReferenceNode& node, int depth, std::string& out) {
    out += std::string(2 * depth, ' ') + node.text + "\n";
    for (const auto& child : node.children) {
        AppendOutline(*child, depth + 1, out);
    }
}

std::string Outline(const ReferenceTree& tree) {
    std::string out;
    for (const auto& node : tree.topLevel()) {
        AppendOutline(*node, 0, out);
    }
    return out;
}

// label names the test instance through the generator at the end of the suite; outline is the
// expected text in the indentation Outline writes.
struct ShapeCase {
    const char* label;
    std::vector<testing::TextRecord> table;
    const char* outline;
};

class FamilyTreeShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(FamilyTreeShape, PlacesEveryNornUnderTheNodesOfItsParents) {
    const auto& c = GetParam();
    const FamilyTree tree = Tree(c.table);
    EXPECT_EQ(Outline(tree), c.outline);
    // The expected outline is checked on the reference too, so a wrong expectation cannot pass
    // just because FamilyTree matches it; the message tells which side differs.
    EXPECT_EQ(Outline(ReferenceTree(c.table)), c.outline) << "the reference disagrees";
}

// Worked case ParentsBeforeChildren: B names mother A and an unknown father, so it goes under A as
// "B" and under "?" as "B (Vater?)". At C's turn the only node named B is A's child, because "B
// (Vater?)" differs as a whole text. C therefore gets one row there, plus "C (Vater?)" under "?".
INSTANTIATE_TEST_SUITE_P(
    Tables, FamilyTreeShape,
    ::testing::Values(
        ShapeCase{"EmptyTableHasOnlyTheUnknownNode", {}, "?\n"},
        ShapeCase{"ParentsBeforeChildren",
                  {Norn("A", 1), Norn("B", 2, "A"), Norn("C", 3, "B")},
                  "A\n  B\n    C\n?\n  B (Vater?)\n  C (Vater?)\n"},
        // C's turn comes before any node named B exists.
        ShapeCase{"ChildBeforeItsParentIsMissingUnderIt",
                  {Norn("C", 2, "B"), Norn("B", 2, "A"), Norn("A", 1)},
                  "A\n  B\n?\n  C (Vater?)\n  B (Vater?)\n"},
        ShapeCase{"FatherWithTwoNodesReceivesTheChildUnderBoth",
                  {Norn("Gran", 1), Norn("Gramps", 1), Norn("Dad", 2, "Gran", "Gramps"),
                   Norn("Kid", 3, "?", "Dad")},
                  "Gran\n  Dad\n    Kid\nGramps\n  Dad\n    Kid\n?\n  Kid (Mutter?)\n"},
        ShapeCase{"BothParentsUnknownAppearsTwiceUnderTheUnknownNode",
                  {Norn("Egg", 2)},
                  "?\n  Egg (Eltern?)\n  Egg (Eltern?)\n"},
        ShapeCase{
            "FoundersAppearOnlyAtTheTop", {Norn("A", 1), Norn("B", 1, "A", "A")}, "A\nB\n?\n"},
        // Texts compare whole; a suffix is part of the text like the name.
        ShapeCase{"NornNamedLikeASuffixedNodeAdoptsItsChildren",
                  {Norn("Mum", 1), Norn("Bo", 2, "Mum"), Norn("Bo (Vater?)", 1),
                   Norn("Kid", 3, "Bo (Vater?)", "Bo")},
                  "Mum\n  Bo\n    Kid\nBo (Vater?)\n  Kid\n?\n  Bo (Vater?)\n    Kid\n"},
        ShapeCase{"NornNamedUnknownGetsSuffixedChildren",
                  {Norn("P", 1), Norn("?", 2, "P", "P"), Norn("K", 3, "?", "P")},
                  "P\n  ?\n    K (Mutter?)\n  ?\n    K (Mutter?)\n  K\n?\n  K (Mutter?)\n"},
        ShapeCase{"ParentNamedLikeItsChild",
                  {Norn("Ann", 1), Norn("Ann", 2, "Ann")},
                  "Ann\n  Ann\n?\n  Ann (Vater?)\n"},
        ShapeCase{"SelfParentOnlyUnderEarlierNodes",
                  {Norn("Loop", 2, "Loop", "Loop"), Norn("X", 1)},
                  "X\n?\n"},
        ShapeCase{"MotherAndFatherOfTheSameNameGiveTwoChildren",
                  {Norn("P", 1), Norn("K", 2, "P", "P")},
                  "P\n  K\n  K\n?\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// Generated tables: names from a small pool (duplicates, suffix words, "?",
// the empty name), parents that stand anywhere in the table or nowhere, and
// generations that need not agree with the parents, as in a damaged register.
std::vector<testing::TextRecord> GeneratedTable(std::mt19937& random) {
    // The pool mixes duplicate names, the unknown-parent text, suffix words and texts that already
    // contain a suffix, so parent names collide with suffixed node texts and with translated
    // words.
    static const std::array<std::string, 12> pool = {
        "A",      "B", "Bo",    "?",          "Bo (Vater?)", "Muttermal", "Vater", "Eltern Eltern",
        "father", "",  "Ann +", "C (Mutter?)"};
    std::uniform_int_distribution<int> percent(0, 99);
    // Between 1 and 18 records.
    const std::size_t count = 1 + random() % 18;
    std::vector<testing::TextRecord> table(count);
    for (std::size_t i = 0; i < count; ++i) {
        table[i].Name =
            percent(random) < 50 ? pool[random() % pool.size()] : "N" + std::to_string(i);
        // Founders mostly first; 0 stands for a record left unlinked.
        const int g = percent(random);
        // Worked values: for i = 0 or 1 a g below 70 makes a founder, later only a g below 15; g
        // of 97 to 99 gives 0; otherwise 2 + g % 4, e.g. g = 41 gives generation 3, so generations
        // 2 to 5 ignore the parents' generations.
        table[i].Generation = g < (i < 2 ? 70 : 15) ? 1 : g > 96 ? 0 : 2 + g % 4;
    }
    // Shares of p: below 20 the unknown parent, 20 to 22 the record's own name, 23 to 29 a pool
    // name that may match no record, 30 to 59 one of the three records just before, and the rest
    // any earlier record or, from 85 on, any record including later ones.
    const auto parentName = [&](std::size_t self) {
        const int p = percent(random);
        if (p < 20) {
            return std::string(UnknownParent);
        }
        if (p < 23) {
            return table[self].Name;
        }
        if (p < 30) {
            return pool[random() % pool.size()];
        }
        // Mostly an earlier record, as in a register in birth order, and
        // often a recent one, which makes deep inbred lines.
        if (self > 0 && p < 60) {
            // With self = 5 the offset is 0 to 2, giving records 4, 3 or 2; min keeps self = 1 or
            // 2 from reaching below index 0.
            return table[self - 1 - random() % std::min<std::size_t>(self, 3)].Name;
        }
        // For self = 0 the condition fails and random() % count is used, so random() % self never
        // divides by zero.
        return table[self > 0 && p < 85 ? random() % self : random() % count].Name;
    };
    // Parents are drawn only after every name is set, so a record can name a later record or
    // itself.
    for (std::size_t i = 0; i < count; ++i) {
        table[i].FatherName = parentName(i);
        table[i].MotherName = parentName(i);
    }
    return table;
}

// Every row's subtree size, in top-to-bottom order.
void AppendRows(const FamilyTree& tree, FamilyTree::Node node, std::vector<std::uint64_t>& out) {
    // Preorder again, so this list lines up row for row with the reference's list.
    out.push_back(tree.subtreeRows(node));
    for (std::size_t row = 0; row < tree.childCount(node); ++row) {
        AppendRows(tree, tree.child(node, row), out);
    }
}

// Returns the size of node's subtree, itself included. Its own slot is reserved first and updated
// through the index at, because the recursive push_back calls may reallocate out and would
// invalidate a reference.
std::uint64_t AppendRows(const ReferenceNode& node, std::vector<std::uint64_t>& out) {
    const std::size_t at = out.size();
    out.push_back(1);
    for (const auto& child : node.children) {
        out[at] += AppendRows(*child, out);
    }
    return out[at];
}

// Per round: equal outlines, equal subtree sizes on every row and totalRows equal to the
// reference's node count; then equal outlines and equal search results after 0 to 3 language
// switches.
TEST(FamilyTreeAgainstReference, GeneratedTablesGiveTheSameTreeRowsAndSearches) {
    const std::array<std::string, 9> parts = {"?", "Vater", "father",  "Mutter", " (",
                                              "B", "N3",    "nowhere", ""};
    // A fixed seed repeats the same tables on every run, and the traced round number identifies
    // the failing table.
    std::mt19937 random(1996);
    for (int round = 0; round < 3000; ++round) {
        const auto table = GeneratedTable(random);
        SCOPED_TRACE("round " + std::to_string(round));
        FamilyTree tree = Tree(table);
        ReferenceTree reference(table);
        ASSERT_EQ(Outline(tree), Outline(reference));

        std::vector<std::uint64_t> rows, referenceRows;
        for (std::size_t row = 0; row < tree.topLevelCount(); ++row) {
            AppendRows(tree, tree.topLevel(row), rows);
        }
        for (const auto& node : reference.topLevel()) {
            AppendRows(*node, referenceRows);
        }
        ASSERT_EQ(rows, referenceRows);
        ASSERT_EQ(tree.totalRows(), reference.nodeCount());

        // Up to three language switches, then the searches on the shown texts.
        const int switches = round % 4;
        for (int s = 0; s < switches; ++s) {
            const auto to = s % 2 == 0 ? TreeLanguage::English : TreeLanguage::German;
            tree.switchLanguage(to);
            reference.switchLanguage(to);
        }
        ASSERT_EQ(Outline(tree), Outline(reference)) << switches << " switches";
        // The parts include the empty string and words that occur only after a switch; both trees
        // must answer with the same path, or both with none.
        for (const auto& part : parts) {
            ASSERT_EQ(tree.findFirstContaining(part), reference.findFirstContaining(part))
                << "part '" << part << "'";
        }
        // Every record name is searched too, including ones that are empty, a suffix word or "?".
        for (const testing::TextRecord& norn : table) {
            ASSERT_EQ(tree.findFirstContaining(norn.Name), reference.findFirstContaining(norn.Name))
                << "name '" << norn.Name << "'";
        }
    }
}

// Repeated ancestors: the first row of each norn, top to bottom, and every
// other row marked, against the literal tree.
TEST(FamilyTreeAgainstReference, GeneratedTablesGiveTheSameFirstOccurrences) {
    std::mt19937 random(1414);
    for (int round = 0; round < 1500; ++round) {
        const auto table = GeneratedTable(random);
        SCOPED_TRACE("round " + std::to_string(round));
        const FamilyTree tree = Tree(table);
        const ReferenceTree reference(table);
        // first[n] becomes the path of norn n's first row in preorder; a norn that never gets a
        // row keeps no value.
        std::vector<std::optional<FamilyTree::RowPath>> first(table.size());
        for (const auto& [path, node] : reference.rows()) {
            // The "?" node carries NoNorn and is never counted as repeated.
            const bool seen = node->norn != FamilyTree::NoNorn && first[node->norn].has_value();
            if (node->norn != FamilyTree::NoNorn && !seen) {
                first[node->norn] = path;
            }
            // appearsAbove must be true exactly for the second and later rows of a norn.
            ASSERT_EQ(tree.appearsAbove(path), seen) << node->text;
        }
        for (std::uint32_t norn = 0; norn < table.size(); ++norn) {
            // firstOccurrence must give the same path, or no value for a norn without rows.
            ASSERT_EQ(tree.firstOccurrence(norn), first[norn]) << table[norn].Name;
        }
    }
}

// The founder named Muttermal is translated like any other text, while Kid, which holds no
// translatable word, stays as it is; switching back restores every text.
TEST(FamilyTreeLanguage, SwitchesApplyInOrderToEveryText) {
    const std::vector<testing::TextRecord> table = {Norn("Muttermal", 1),
                                                    Norn("Kid", 2, "Muttermal"), Norn("Orphan", 2)};
    FamilyTree tree = Tree(table);
    tree.switchLanguage(TreeLanguage::English);
    EXPECT_EQ(Outline(tree), "mothermal\n  Kid\n?\n  Kid (father?)\n  Orphan (parents?)\n"
                             "  Orphan (parents?)\n");
    tree.switchLanguage(TreeLanguage::German);
    EXPECT_EQ(Outline(tree), "Muttermal\n  Kid\n?\n  Kid (Vater?)\n  Orphan (Eltern?)\n"
                             "  Orphan (Eltern?)\n");

    // Only the first "Mutter" of a text changes, so the suffix of a norn
    // named Muttermal stays German; and a rebuild writes German suffixes.
    const std::vector<testing::TextRecord> orphanMole = {Norn("Muttermal", 2, "?", "Pa")};
    // Muttermal has no mother record and its father Pa matches no node, so its only row is under
    // "?" with the mother suffix. English replaces the first "Mutter", which is inside the name,
    // and leaves the suffix.
    FamilyTree second = Tree(orphanMole);
    second.switchLanguage(TreeLanguage::English);
    EXPECT_EQ(Outline(second), "?\n  mothermal (Mutter?)\n");
    // A tree built anew from the same table writes German suffixes, whatever switch an earlier
    // tree received.
    EXPECT_EQ(Outline(Tree(orphanMole)), "?\n  Muttermal (Mutter?)\n");
}

TEST(FamilyTreeLanguage, TextsReadLateEqualTextsReadAfterEverySwitch) {
    const std::vector<testing::TextRecord> table = {Norn("Muttermal", 2, "?", "X")};
    // early is read before and after each switch and late only at the end; both must hold the same
    // texts.
    FamilyTree early = Tree(table);
    FamilyTree late = Tree(table);
    EXPECT_EQ(Outline(early), "?\n  Muttermal (Mutter?)\n");
    // Back in German, the first "mother", inside "mothermal", becomes "Mutter", which restores the
    // original text.
    const std::array<std::pair<TreeLanguage, const char*>, 3> steps = {{
        {TreeLanguage::English, "?\n  mothermal (Mutter?)\n"},
        {TreeLanguage::German, "?\n  Muttermal (Mutter?)\n"},
        {TreeLanguage::English, "?\n  mothermal (Mutter?)\n"},
    }};
    for (const auto& [to, outline] : steps) {
        early.switchLanguage(to);
        late.switchLanguage(to);
        EXPECT_EQ(Outline(early), outline);
    }
    EXPECT_EQ(Outline(late), Outline(early));
}

TEST(FamilyTreeScale, InbredLineageEqualsTheReference) {
    // Eleven generations keep the reference small enough to expand, since a generation-11 node
    // stands 1024 times.
    const auto table = CoupleLineage(11);
    EXPECT_EQ(Outline(Tree(table)), Outline(ReferenceTree(table)));
}

TEST(FamilyTreeScale, RowCountsAreExactUpTo64BitsAndSaturateBeyond) {
    // Each founder's subtree holds 2^G - 1 rows, plus the node "?".
    const FamilyTree sixtyTwo = Tree(CoupleLineage(62));
    // Worked count: a generation-g node has the two generation-(g+1) children, so S(g) = 1 + 2
    // S(g+1) with S(62) = 1, giving S(1) = 2^62 - 1. Two founders plus a childless "?" make 2^63 -
    // 1.
    EXPECT_EQ(sixtyTwo.subtreeRows(sixtyTwo.topLevel(0)), (std::uint64_t{1} << 62) - 1);
    EXPECT_EQ(sixtyTwo.totalRows(), (std::uint64_t{1} << 63) - 1);

    const FamilyTree ninetyNine = Tree(CoupleLineage(99));
    // At 99 generations 2^99 - 1 no longer fits in 64 bits, so the subtree count and the total
    // both report SaturatedRows.
    EXPECT_EQ(ninetyNine.subtreeRows(ninetyNine.topLevel(0)), FamilyTree::SaturatedRows);
    EXPECT_EQ(ninetyNine.totalRows(), FamilyTree::SaturatedRows);
}

TEST(FamilyTreeScale, FindsTheDeepestNodeOfNinetyNineGenerations) {
    // No outline is built here, because the tree has far more rows than could be listed; only
    // search and child navigation are used.
    const FamilyTree tree = Tree(CoupleLineage(99));
    // Preorder search: each of M1 to M98 is row 0 of its parent. Under M98, row 0 is M99, which
    // does not contain "F99", so the match is its sibling at row 1.
    const auto path = tree.findFirstContaining("F99");
    ASSERT_TRUE(path.has_value());
    // Down the first branch: M2 under M1, M3 under M2 ..., then F99 second.
    FamilyTree::RowPath expected(98, 0);
    expected.push_back(1);
    EXPECT_EQ(*path, expected);

    // Walking the path with topLevel and child must land on the found node.
    FamilyTree::Node node = tree.topLevel((*path)[0]);
    for (std::size_t level = 1; level < path->size(); ++level) {
        node = tree.child(node, (*path)[level]);
    }
    EXPECT_EQ(tree.text(node), "F99");
    // F100 is not in the 99-generation table.
    EXPECT_FALSE(tree.findFirstContaining("F100").has_value());
}

TEST(FamilyTreeScale, ParentCycleOfADamagedRegisterEnds) {
    // A and B name each other as parents; each is placed only under the
    // nodes that exist at its turn.
    const std::vector<testing::TextRecord> table = {Norn("Root", 1), Norn("A", 2, "B", "Root"),
                                                    Norn("B", 2, "A", "Root")};
    const FamilyTree tree = Tree(table);
    // At A's turn its father B has no node, so A stands only under Root. B then finds A under Root
    // and Root itself, which gives it two rows. The search for a missing text must still end.
    EXPECT_EQ(Outline(tree), "Root\n  A\n    B\n  B\n?\n");
    EXPECT_FALSE(tree.findFirstContaining("C").has_value());
}

TEST(FamilyTreeScale, DefaultTreeHasNoNodes) {
    const FamilyTree tree;
    // A default tree has no nodes at all, not even "?", while a tree built from an empty table has
    // the "?" node.
    EXPECT_FALSE(tree.hasNodes());
    EXPECT_EQ(tree.totalRows(), 0u);
    EXPECT_FALSE(tree.findFirstContaining("?").has_value());
    EXPECT_TRUE(Tree({}).hasNodes());
}

} // namespace
} // namespace sippora
