#include "core/printing/StatisticsPrintout.h"

#include "core/printing/PrintoutText.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

TEST(StatisticsPrintout, PutsEveryLineOnOnePageAtItsPitch) {
    StatisticsListing listing;
    for (int n = 1; n <= 80; ++n) { // longer than a page
        listing.push_back("line " + std::to_string(n));
    }
    // A line of three spaces must still be printed, keeping its own line.
    listing[3] = "   ";
    const PrintLayout layout = LayoutStatistics(listing);
    ASSERT_EQ(layout.size(), 1u);
    ASSERT_EQ(layout[0].Lines.size(), 80u);
    EXPECT_EQ(testing::describe(1, layout[0].Lines[0]), "p1 l1 c1 line 1");
    EXPECT_EQ(testing::describe(1, layout[0].Lines[3]), "p1 l4 c1    ");
    EXPECT_EQ(testing::describe(1, layout[0].Lines[79]), "p1 l80 c1 line 80");
}

} // namespace
} // namespace sippora
