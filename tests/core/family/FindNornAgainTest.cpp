/*
 * Checks that FindNornAgain finds a record by moniker and name together, else by moniker alone,
 * and never by name alone; results are 1-based table positions, and nullopt when nothing matches
 * or the table is empty.
 */
#include "core/family/FindNornAgain.h"

#include "support/TextRecords.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

testing::TextRecord Norn(std::string name, std::string moniker) {
    return testing::Unlinked(std::move(name), std::move(moniker));
}

TEST(FindNornAgain, FindsTheNornByMonikerAndNameOnly) {
    // Moniker kkkkkkkk appears three times and "Kid" twice, so the moniker-and-name match (4)
    // differs from the first moniker match (2), and the mark keeps "Kid +" (3) from matching.
    const testing::TestTable table = {
        Norn("Kid", "aaaaaaaa"), Norn("Other", "kkkkkkkk"), Norn("Kid +", "kkkkkkkk"),
        Norn("Kid", "kkkkkkkk"), Norn("Anna", "bbbbbbbb"),
    };
    struct Case {
        const char* what;
        const char* moniker;
        const char* name;
        std::optional<std::int32_t> found;
    } cases[] = {
        {"moniker and name, not an earlier namesake", "kkkkkkkk", "Kid", 4},
        {"moniker alone when the name changed", "kkkkkkkk", "Kid ++", 2},
        {"a namesake does not stand in", "zzzzzzzz", "Anna", std::nullopt},
        {"gone", "cccccccc", "Carl", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNornAgain(table, c.moniker, c.name), c.found) << c.what;
    }
    EXPECT_EQ(FindNornAgain(NornData{}, "kkkkkkkk", "Kid"), std::nullopt);
}

} // namespace
} // namespace sippora
