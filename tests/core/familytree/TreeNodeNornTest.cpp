/*
 * Checks that TreeNodeNornName strips the unknown-parent suffix of either language from a node
 * text, and that FindTreeNodeEntry picks the index of the entry a clicked node belongs to, or
 * none.
 */
#include "core/familytree/TreeNodeNorn.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

// expected is an index into entries, or no value when no entry fits.
struct NodeCase {
    const char* what;
    std::vector<std::string_view> entries;
    std::string node;
    std::optional<std::size_t> expected;
};

TEST(TreeNodeNorn, NameWithoutTheSuffixOfEitherLanguage) {
    EXPECT_EQ(TreeNodeNornName("Bo (Vater?)"), "Bo");
    EXPECT_EQ(TreeNodeNornName("Bo (Mutter?)"), "Bo");
    EXPECT_EQ(TreeNodeNornName("Bo (Eltern?)"), "Bo");
    EXPECT_EQ(TreeNodeNornName("Bo (father?)"), "Bo");
    EXPECT_EQ(TreeNodeNornName("Bo (mother?)"), "Bo");
    EXPECT_EQ(TreeNodeNornName("Bo (parents?)"), "Bo");
    EXPECT_EQ(TreeNodeNornName("Bo"), "Bo");
    // A nameless norn's suffixed text yields the empty name.
    EXPECT_EQ(TreeNodeNornName(" (Vater?)"), "");
    EXPECT_EQ(TreeNodeNornName(" (parents?)"), "");
    // The unknown-parent node has no suffix and stays as it is.
    EXPECT_EQ(TreeNodeNornName("?"), "?");
}

TEST(TreeNodeNorn, AClickedNodeGoesToItsNornsEntry) {
    const std::vector<NodeCase> cases = {
        {"entry equal to the node", {"B", "Bo"}, "Bo", 1},
        {"German suffix", {"B", "Bo"}, "Bo (Vater?)", 1},
        {"English suffix", {"B", "Bo"}, "Bo (father?)", 1},
        {"English parents suffix", {"B", "Bo"}, "Bo (parents?)", 1},
        {"a name that ends like a suffix is listed as such",
         {"Bo", "Bo (Vater?)"},
         "Bo (Vater?)",
         1},
        {"no equal entry: the first the text contains", {"Al", "B", "Bob"}, "Bobby", 1},
        {"translated name: first contained entry", {"Mutter", "mothermal"}, "mothermal", 1},
        {"nothing fits", {"Al"}, "Bo (mother?)", std::nullopt},
        {"empty entries never fit", {"", "Bo"}, "Bo (father?)", 1},
        {"the unknown parent", {"Al"}, "?", std::nullopt},
        {"a nameless norn under \"?\"", {"Al", ""}, " (Eltern?)", 1},
    };
    // Order shown by the cases: an entry equal to the whole text wins first, then an entry equal
    // to the stripped name, then the first entry the text contains. The empty entry is chosen only
    // when the stripped name is empty.
    for (const auto& c : cases) {
        EXPECT_EQ(FindTreeNodeEntry(c.entries, c.node), c.expected) << c.what;
    }
}

} // namespace
} // namespace sippora
