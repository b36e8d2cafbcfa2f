/*
 * Checks the text listing of the statistics line by line in German and English, its line count and
 * its bytes as a file. A small table goes through the library's ComputeStatistics, and
 * BuildStatisticsListing turns the result into lines. That call takes the count of all norns, the
 * highest generation, the language and the decimal separator. StatisticsFileBytes then joins the
 * lines for writing.
 */
#include "core/statistics/StatisticsListing.h"

#include "support/TextRecords.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

// The statistics of a table written with its texts.
NornStatistics ComputeStatistics(const std::vector<testing::TextRecord>& table, std::int32_t max,
                                 const std::vector<double>& inbreeding = {}) {
    // The qualification picks the library's ComputeStatistics over this wrapper; an absent
    // inbreeding list passes through as empty.
    return sippora::ComputeStatistics(testing::TableOf(table), max, inbreeding);
}

// Two founders of generation 1, a mother and a father, and their two
// children of generation 2.
std::vector<testing::TextRecord> fourNorns() {
    // The two founders carry placeholder parents, and their flags mark one as a mother and one as
    // a father. Both children name the same father and mother, so neither parent has a second
    // partner, and the listing counts 2 with one partner and 0 with more.
    std::vector<testing::TextRecord> table(4);
    table[0] = {"Mia", "m", "33646164", "?", "316d756d", "?", 1, false, true};
    table[1] = {"Fritz", "f", "33646164", "?", "326d756d", "?", 1, true, false};
    table[2] = {"Kim", "k1", "f", "Fritz", "m", "Mia", 2, false, false};
    table[3] = {"Kai", "k2", "f", "Fritz", "m", "Mia", 2, false, false};
    return table;
}

// With 4 norns every share in this listing is a multiple of 25%, and the comma separator gives
// texts such as 50,00%.
TEST(StatisticsListing, GermanListingOfFourNorns) {
    const StatisticsListing expected{
        "Norns je Generation:",
        "1.gen:   2 von 4 Norns (50,00%)",
        "2.gen:   2 von 4 Norns (50,00%)",
        "   ",
        "Familienstand:",
        "M\xFCtter:    1 von 4 Norns (25,00%)",
        "V\xE4ter:     1 von 4 Norns (25,00%)",
        "Singles:   2 von 4 Norns (50,00%)",
        "   ",
        "Status (1 Partner oder mehrere?):",
        "Singles:   2 von 4 Norns (50,00%)",
        "1 Partner: 2 von 4 Norns (50,00%)",
        "mehr P.:   0 von 4 Norns (0,00%)",
        "   ",
        "Partner w/m:",
        "weibl-1Partner: 1 von 2 Norns mit Partner (50,00%) (von 4: 25,00%)",
        "weibl-mehr P:   0 von 2 Norns mit Partner (0,00%) (von 4: 0,00%)",
        "m\xE4nnl-1Partner: 1 von 2 Norns mit Partner (50,00%) (von 4: 25,00%)",
        "m\xE4nnl-mehr P:   0 von 2 Norns mit Partner (0,00%) (von 4: 0,00%)",
        "   ",
        "M\xFCtter je Generation:",
        "1.gen:   1 von 1 M\xFCttern (100,00%) (von 4: 25,00%)",
        "2.gen:   0 von 1 M\xFCttern (0,00%) (von 4: 0,00%)",
        "   ",
        "V\xE4ter je Generation:",
        "1.gen:   1 von 1 V\xE4tern (100,00%) (von 4: 25,00%)",
        "2.gen:   0 von 1 V\xE4tern (0,00%) (von 4: 0,00%)",
        "   ",
        "Kinderlose (Singles und Kinder) je Generation:",
        "1.gen:   0 von 2 Singles (0,00%) (von 4: 0,00%)",
        "2.gen:   2 von 2 Singles (100,00%) (von 4: 50,00%)",
        "   ",
        "Inzucht je Generation (mittleres F):",
        "1.gen:   F im Mittel 0,00% (von 2 Norns)",
        "2.gen:   F im Mittel 0,00% (von 2 Norns)",
    };
    const auto table = fourNorns();
    // 4 is the count of all norns that every "von 4" share refers to, and 2 is the highest
    // generation listed.
    EXPECT_EQ(BuildStatisticsListing(ComputeStatistics(table, 2), 4, 2, true, ','), expected);
}

TEST(StatisticsListing, EnglishListingOfFourNorns) {
    const StatisticsListing expected{
        "Norns per generation:",
        "1.gen:   2 of 4 Norns (50.00%)",
        "2.gen:   2 of 4 Norns (50.00%)",
        "   ",
        "Marital Status:",
        "Mothers:   1 of 4 Norns (25.00%)",
        "Fathers:   1 of 4 Norns (25.00%)",
        "Singles:   2 of 4 Norns (50.00%)",
        "   ",
        "Status (1 Partner or more?):",
        "Singles:   2 of 4 Norns (50.00%)",
        "1 partner: 2 of 4 Norns (50.00%)",
        "more p.:   0 of 4 Norns (0.00%)",
        "   ",
        "Partner f/m:",
        "female-1partner: 1 of 2 Norns with partner (50.00%) (of 4: 25.00%)",
        "female-more p:   0 of 2 Norns with partner (0.00%) (of 4: 0.00%)",
        "male-1partner:   1 of 2 Norns with partner (50.00%) (of 4: 25.00%)",
        "male-more p:     0 of 2 Norns with partner (0.00%) (of 4: 0.00%)",
        "   ",
        "Mothers per generation:",
        "1.gen:   1 of 1 mothers (100.00%) (of 4: 25.00%)",
        "2.gen:   0 of 1 mothers (0.00%) (of 4: 0.00%)",
        "   ",
        "Fathers per generation:",
        "1.gen:   1 of 1 fathers (100.00%) (of 4: 25.00%)",
        "2.gen:   0 of 1 fathers (0.00%) (of 4: 0.00%)",
        "   ",
        "Childless (singles and children) per generation:",
        "1.gen:   0 of 2 singles (0.00%) (of 4: 0.00%)",
        "2.gen:   2 of 2 singles (100.00%) (of 4: 50.00%)",
        "   ",
        "Inbreeding per generation (mean F):",
        "1.gen:   mean F 0.00% (of 2 Norns)",
        "2.gen:   mean F 0.00% (of 2 Norns)",
    };
    const auto table = fourNorns();
    // The same table in English with a point separator; only the words, the column padding and the
    // separator differ from the German listing.
    EXPECT_EQ(BuildStatisticsListing(ComputeStatistics(table, 2), 4, 2, false, '.'), expected);
}

// Five sections have one line per generation, and the remaining 25 lines are headers, the fixed
// status lines and the blank separators. With 2 generations that is 35 lines, as in the listings
// above.
TEST(StatisticsListing, HasTwentyFivePlusFiveLinesPerGeneration) {
    for (std::int32_t max : {0, 1, 3, 40}) {
        for (bool german : {true, false}) {
            // An empty table and a total of 0 still give every line, so the count depends only on
            // the generations.
            const auto listing =
                BuildStatisticsListing(ComputeStatistics({}, max), 0, max, german, '.');
            EXPECT_EQ(listing.size(), static_cast<std::size_t>(25 + 5 * max))
                << max << (german ? " German" : " English");
        }
    }
}

// Each share with a zero total is written as 0,00%, and no line is dropped.
TEST(StatisticsListing, EmptyTableKeepsEveryLineWithZeroShares) {
    const auto listing = BuildStatisticsListing(ComputeStatistics({}, 1), 0, 1, true, ',');
    // 25 fixed lines plus 5 for the single generation.
    ASSERT_EQ(listing.size(), 30u);
    // Index 1 is the first generation's line under the first header.
    EXPECT_EQ(listing[1], "1.gen:   0 von 0 Norns (0,00%)");
    // Index 14 is the first line after the "Partner w/m:" header.
    EXPECT_EQ(listing[14], "weibl-1Partner: 0 von 0 Norns mit Partner (0,00%) (von 0: 0,00%)");
    // Index 26 is the generation line of the childless section.
    EXPECT_EQ(listing[26], "1.gen:   0 von 0 Singles (0,00%) (von 0: 0,00%)");
    // Index 29, the last line, is the inbreeding mean of the one generation.
    EXPECT_EQ(listing[29], "1.gen:   F im Mittel 0,00% (von 0 Norns)");
}

TEST(StatisticsListing, FileHasCrLfAfterEveryLineAndNoByteOrderMark) {
    // Each line, the last one included, ends in CR LF, and the non-ASCII byte stays one byte, with
    // nothing put in front of the first line.
    EXPECT_EQ(StatisticsFileBytes({"Familienstand:", "M\xFCtter:    1", "   "}),
              "Familienstand:\r\nM\xFCtter:    1\r\n   \r\n");
    // An empty listing gives no bytes at all, not even a line end.
    EXPECT_EQ(StatisticsFileBytes({}), "");

    const auto table = fourNorns();
    const std::string bytes =
        StatisticsFileBytes(BuildStatisticsListing(ComputeStatistics(table, 2), 4, 2, true, ','));
    // 22 is the 20-character header plus its CR LF.
    EXPECT_EQ(bytes.substr(0, 22), "Norns je Generation:\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The match starting at CR LF shows that the fathers' line begins a new line of the file.
    EXPECT_NE(bytes.find("\r\nV\xE4ter:     1 von 4"), std::string::npos);
}

} // namespace
} // namespace sippora
