/*
 * Checks how counts and shares are written as percentages with two decimals and a chosen decimal
 * separator, rounded half up. PercentText takes a count and a total, and one table of cases drives
 * it through a parameterised test. SharePercentText takes the share itself as a double and is
 * checked by direct assertions. The cases show that PercentText rounds the float of the percentage
 * rather than the double, so ties fall where the float puts them.
 */
#include "core/statistics/PercentText.h"

#include <gtest/gtest.h>
#include <ostream>

namespace sippora {
namespace {

// One expected text for a count out of a total; label names the generated test and is all that
// failures print.
struct PercentCase {
    const char* label;
    std::int32_t count;
    std::int32_t total;
    char separator;
    const char* text;

    // Lets gtest print the case by its label instead of dumping the struct's bytes in a failure
    // message.
    friend void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.label; }
};

class PercentTexts : public ::testing::TestWithParam<PercentCase> {};

// The name records the rule the float cases below pin down: the rounded value is the float of the
// percentage, so a double just off a tie can round either way.
TEST_P(PercentTexts, WritesTwoDecimalsOfTheFloatRoundedHalfUp) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(PercentText(c.count, c.total, c.separator), c.text);
}

// Beyond the ties, the cases cover carrying into a new digit (19999 of 20000 is 99.995, written
// 100.00), a share too small to show (1 of 65535 is about 0.0015), no thousands grouping (40000 of
// 1000 is 4000,00) and a zero total, which gives 0.00 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Statistics, PercentTexts,
    ::testing::Values(
        PercentCase{"OneThird", 1, 3, '.', "33.33"}, PercentCase{"TwoThirds", 2, 3, '.', "66.67"},
        PercentCase{"OneEighth", 1, 8, '.', "12.50"},
        // 3.125 exactly: a tie that printf would round to even.
        PercentCase{"TieRoundsUp", 1, 32, '.', "3.13"}, PercentCase{"Zero", 0, 5, '.', "0.00"},
        PercentCase{"Whole", 5, 5, '.', "100.00"}, PercentCase{"DecimalComma", 1, 3, ',', "33,33"},
        // The double is just below 15.625, its float is 15.625 exactly.
        PercentCase{"FloatReachesTie", 145, 928, '.', "15.63"},
        // The double lies above 69.695, its float (69.69499969...) below.
        PercentCase{"FloatFallsBelowTie", 1074, 1541, '.', "69.69"},
        // The float 98.05500030... rounds up where the double would not.
        PercentCase{"FloatRisesAboveTie", 1462, 1491, '.', "98.06"},
        PercentCase{"CarryThroughNines", 19999, 20000, '.', "100.00"},
        PercentCase{"TinyShare", 1, 65535, '.', "0.00"},
        PercentCase{"SmallShare", 1, 2000, '.', "0.05"},
        PercentCase{"NoGroupingAboveAThousand", 40000, 1000, ',', "4000,00"},
        PercentCase{"NoTotalReadsAsZero", 0, 0, '.', "0.00"},
        PercentCase{"NoTotalWithComma", 0, 0, ',', "0,00"}),
    [](const auto& info) { return std::string(info.param.label); });

// The share is a fraction of one, so 0.125 becomes 12.50 and 1.0 becomes 100.00.
TEST(SharePercentText, WritesTheDoublesTwoDecimalsRoundedHalfUp) {
    EXPECT_EQ(SharePercentText(0.125, '.'), "12.50");
    EXPECT_EQ(SharePercentText(0.125, ','), "12,50");
    // 3.125 exactly: a tie, rounded up.
    EXPECT_EQ(SharePercentText(0.03125, '.'), "3.13");
    EXPECT_EQ(SharePercentText(0.0, ','), "0,00");
    EXPECT_EQ(SharePercentText(1.0, '.'), "100.00");
    EXPECT_EQ(SharePercentText(1.0 / 3.0, '.'), "33.33");
    // 0.99999 is 99.999 percent, which rounds up and carries through the nines to 100.00.
    EXPECT_EQ(SharePercentText(0.99999, '.'), "100.00");
    // A share far below 0.005 percent still comes out as 0.00, in plain fixed form.
    EXPECT_EQ(SharePercentText(1e-300, '.'), "0.00");
}

} // namespace
} // namespace sippora
