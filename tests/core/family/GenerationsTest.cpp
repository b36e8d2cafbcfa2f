/*
 * Tests the generation helpers: MaxGeneration gives the deepest generation but never less than
 * one, GenerationItemCaption writes the number followed by ".Gen", and NamesInGeneration lists one
 * generation's names in table order, keeping repeats.
 */
#include "core/family/Generations.h"

#include "support/TextRecords.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

// Only the name and generation are set, since the cases vary nothing else.
testing::TextRecord InGeneration(std::string name, std::int32_t generation) {
    testing::TextRecord record;
    record.Name = std::move(name);
    record.Generation = generation;
    return record;
}

struct MaxGenerationCase {
    const char* what;
    std::vector<testing::TextRecord> table;
    std::int32_t expected;
};

TEST(Generations, MaxGenerationIsTheDeepestButAtLeastOne) {
    // An empty table and generations of zero or below both give 1, and GenerationLimit itself
    // comes back unchanged.
    const std::vector<MaxGenerationCase> cases = {
        {"empty table", {}, 1},
        {"only first generation", {InGeneration("A", 1), InGeneration("B", 1)}, 1},
        {"deepest last", {InGeneration("A", 1), InGeneration("B", 7)}, 7},
        {"deepest first", {InGeneration("A", 9), InGeneration("B", 2)}, 9},
        {"damaged generations below one", {InGeneration("A", 0), InGeneration("B", -3)}, 1},
        {"at the page's limit", {InGeneration("A", GenerationLimit)}, GenerationLimit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaxGeneration(testing::TableOf(c.table).NornTable), c.expected) << c.what;
    }
}

TEST(Generations, ItemCaptionsCountFromOne) {
    EXPECT_EQ(GenerationItemCaption(1), "1.Gen");
    EXPECT_EQ(GenerationItemCaption(12), "12.Gen");
    // The caption one below GenerationLimit is "99.Gen".
    EXPECT_EQ(GenerationItemCaption(GenerationLimit - 1), "99.Gen");
}

TEST(Generations, NamesInGenerationKeepTableOrderAndDuplicates) {
    const testing::TestTable table = {InGeneration("Cy", 2), InGeneration("Al", 1),
                                      InGeneration("Bo", 2), InGeneration("Cy", 2),
                                      InGeneration("Di", 3)};
    // "Cy" is at positions 1 and 4 of generation 2, so both appear around "Bo", in table order.
    EXPECT_EQ(NamesInGeneration(table, 2), (std::vector<std::string_view>{"Cy", "Bo", "Cy"}));
    EXPECT_EQ(NamesInGeneration(table, 1), (std::vector<std::string_view>{"Al"}));
    EXPECT_TRUE(NamesInGeneration(table, 4).empty());
    EXPECT_TRUE(NamesInGeneration(NornData{}, 1).empty());
}

} // namespace
} // namespace sippora
