/*
 * Checks how ComputeStatistics sorts marked parents into one-partner and more-partner classes and
 * counts mothers, fathers and singles per generation and in total. Hand-built cases pin single
 * rules. Random tables over a few monikers must match reference::ComputeStatistics field for
 * field. Tables with every generation in range must have per-generation sums equal to their
 * totals.
 */
#include "core/statistics/NornStatistics.h"

#include "core/statistics/ReferenceStatistics.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <ostream>
#include <random>

namespace sippora {
namespace {

// The statistics of a table written with its texts.
NornStatistics ComputeStatistics(const std::vector<testing::TextRecord>& table, std::int32_t max,
                                 const std::vector<double>& inbreeding = {}) {
    return sippora::ComputeStatistics(testing::TableOf(table), max, inbreeding);
}

// Builds a record from monikers, generation and the two parent marks; the name stays empty.
testing::TextRecord norn(std::string moniker, std::string mother, std::string father,
                         std::int32_t generation, bool isMother = false, bool isFather = false) {
    testing::TextRecord r;
    r.Moniker = std::move(moniker);
    r.MotherMoniker = std::move(mother);
    r.FatherMoniker = std::move(father);
    r.Generation = generation;
    r.IsMother = isMother;
    r.IsFather = isFather;
    return r;
}

struct PartnerCase {
    const char* label;
    std::vector<testing::TextRecord> table;
    // Expected classes of the first record, the parent under test.
    std::int32_t mothersOne, mothersMore, fathersOne, fathersMore;

    // Lets gtest print a case by its label instead of its raw bytes.
    friend void PrintTo(const PartnerCase& c, std::ostream* os) { *os << c.label; }
};

class PartnerClassification : public ::testing::TestWithParam<PartnerCase> {};

// Each case expects exactly one of the four classes to be 1 for the parent under test.
// PartneredTotal must equal their sum, and the whole result must also agree with the reference
// scan.
TEST_P(PartnerClassification, PutsTheParentInOneClass) {
    const PartnerCase& c = GetParam();
    const NornStatistics s = ComputeStatistics(c.table, 3);
    EXPECT_EQ(s.MothersOnePartner, c.mothersOne);
    EXPECT_EQ(s.MothersMorePartners, c.mothersMore);
    EXPECT_EQ(s.FathersOnePartner, c.fathersOne);
    EXPECT_EQ(s.FathersMorePartners, c.fathersMore);
    EXPECT_EQ(s.PartneredTotal, c.mothersOne + c.mothersMore + c.fathersOne + c.fathersMore);
    EXPECT_EQ(s, reference::ComputeStatistics(c.table, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, PartnerClassification,
    ::testing::Values(
        PartnerCase{"MotherOfThreeBySameFather",
                    {norn("M", "", "", 1, true), norn("a", "M", "F", 2), norn("b", "M", "F", 2),
                     norn("c", "M", "F", 2)},
                    1,
                    0,
                    0,
                    0},
        PartnerCase{"MotherOfTwoByDifferentFathers",
                    {norn("M", "", "", 1, true), norn("a", "M", "F", 2), norn("b", "M", "G", 2)},
                    0,
                    1,
                    0,
                    0},
        PartnerCase{"EmptyFatherMonikerIsAnotherPartner",
                    {norn("M", "", "", 1, true), norn("a", "M", "", 2), norn("b", "M", "F", 2)},
                    0,
                    1,
                    0,
                    0},
        PartnerCase{
            "UnknownFatherMonikerIsAnotherPartner",
            {norn("M", "", "", 1, true), norn("a", "M", "nobody", 2), norn("b", "M", "F", 2)},
            0,
            1,
            0,
            0},
        PartnerCase{
            "FatherByTwoMothers",
            {norn("F", "", "", 1, false, true), norn("a", "M", "F", 2), norn("b", "N", "F", 2)},
            0,
            0,
            0,
            1},
        PartnerCase{
            "FatherByOneMother",
            {norn("F", "", "", 1, false, true), norn("a", "M", "F", 2), norn("b", "M", "F", 2)},
            0,
            0,
            1,
            0},
        // Fathered by different mothers, but mothered by one father: the
        // mother test decides alone.
        PartnerCase{"BothMarksCountAsMotherOnly",
                    {norn("X", "", "", 1, true, true), norn("a", "X", "F", 2),
                     norn("b", "N", "X", 2), norn("c", "O", "X", 2)},
                    1,
                    0,
                    0,
                    0},
        PartnerCase{"MarkWithoutChildrenIsOnePartner", {norn("M", "", "", 1, true)}, 1, 0, 0, 0},
        PartnerCase{"MonikersCompareCaseSensitively",
                    {norn("M", "", "", 1, true), norn("a", "M", "f", 2), norn("b", "M", "F", 2),
                     norn("c", "m", "G", 2)},
                    0,
                    1,
                    0,
                    0}),
    [](const auto& info) { return std::string(info.param.label); });

// X holds both marks in generation 2 and appears in both parent totals and slot 1 of both
// per-generation vectors. It counts once in PartneredTotal, while the unmarked child in generation
// 3 is the single norn.
TEST(Statistics, BothMarksCountInBothTotalsAndNotAsSingle) {
    const std::vector<testing::TextRecord> table{norn("X", "", "", 2, true, true),
                                                 norn("a", "X", "X", 3)};
    const NornStatistics s = ComputeStatistics(table, 3);
    EXPECT_EQ(s.MotherTotal, 1);
    EXPECT_EQ(s.FatherTotal, 1);
    EXPECT_EQ(s.SingleTotal, 1);
    EXPECT_EQ(s.MothersInGeneration, (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(s.FathersInGeneration, (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(s.SinglesInGeneration, (std::vector<std::int32_t>{0, 0, 1}));
    EXPECT_EQ(s.PartneredTotal, 1);
}

// With no records, each per-generation vector still has max entries, all zero.
TEST(Statistics, EmptyTableHasMaxGenerationZeroPoints) {
    const NornStatistics s = ComputeStatistics({}, 4);
    const std::vector<std::int32_t> zeros(4, 0);
    EXPECT_EQ(s.GenerationTotal, zeros);
    EXPECT_EQ(s.MothersInGeneration, zeros);
    EXPECT_EQ(s.FathersInGeneration, zeros);
    EXPECT_EQ(s.SinglesInGeneration, zeros);
    EXPECT_EQ(s.MotherTotal + s.FatherTotal + s.SingleTotal + s.PartneredTotal, 0);
}

// With max 2, only d in generation 2 reaches a per-generation slot. a, c and d are counted as
// singles and b as a mother, all in the totals. A max of 0 or below gives empty vectors.
TEST(Statistics, GenerationsOutsideTheRangeCountOnlyInTotals) {
    const std::vector<testing::TextRecord> table{norn("a", "", "", 0), norn("b", "", "", 3, true),
                                                 norn("c", "", "", -7), norn("d", "", "", 2)};
    const NornStatistics s = ComputeStatistics(table, 2);
    EXPECT_EQ(s.GenerationTotal, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(s.MothersInGeneration, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(s.SingleTotal, 3);
    EXPECT_EQ(s.MotherTotal, 1);
    EXPECT_TRUE(ComputeStatistics(table, 0).GenerationTotal.empty());
    EXPECT_TRUE(ComputeStatistics(table, -1).SinglesInGeneration.empty());
}

// Small tables over a handful of monikers, so that duplicates, empty
// monikers, self-parenthood, both marks and stray generations all occur.
std::vector<testing::TextRecord> randomTable(std::mt19937& random) {
    // The empty moniker and "A" beside "a" exercise empty and case-distinct monikers. Generations
    // from -1 to 5 fall outside 1..max, and each mark is set with probability one in four.
    static const char* const monikers[] = {"", "a", "b", "c", "d", "A"};
    std::uniform_int_distribution<int> size(0, 12), pick(0, 5), generation(-1, 5), coin(0, 3);
    std::vector<testing::TextRecord> table(static_cast<std::size_t>(size(random)));
    for (testing::TextRecord& r : table) {
        r.Moniker = monikers[pick(random)];
        r.MotherMoniker = monikers[pick(random)];
        r.FatherMoniker = monikers[pick(random)];
        r.Generation = generation(random);
        r.IsMother = coin(random) == 0;
        r.IsFather = coin(random) == 0;
    }
    return table;
}

TEST(Statistics, MatchesTheLiteralScansOnRandomTables) {
    // A fixed seed makes every failing round reproducible from its number.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> maxGeneration(0, 4);
    for (int round = 0; round < 5000; ++round) {
        const std::vector<testing::TextRecord> table = randomTable(random);
        const std::int32_t max = maxGeneration(random);
        ASSERT_EQ(ComputeStatistics(table, max), reference::ComputeStatistics(table, max))
            << "round " << round;
    }
}

TEST(Statistics, SumsAgreeWhenEveryGenerationIsInRange) {
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::vector<testing::TextRecord> table = randomTable(random);
        for (testing::TextRecord& r : table) {
            // Clamping into 1..5 puts every record in a per-generation slot, so each vector's sum
            // must equal its total. Each norn is either single or partnered, never both.
            r.Generation = std::clamp(r.Generation, 1, 5);
        }
        const NornStatistics s = ComputeStatistics(table, 5);
        const auto sum = [](const std::vector<std::int32_t>& v) {
            return std::accumulate(v.begin(), v.end(), 0);
        };
        ASSERT_EQ(sum(s.GenerationTotal), static_cast<std::int32_t>(table.size()));
        ASSERT_EQ(sum(s.MothersInGeneration), s.MotherTotal);
        ASSERT_EQ(sum(s.FathersInGeneration), s.FatherTotal);
        ASSERT_EQ(sum(s.SinglesInGeneration), s.SingleTotal);
        ASSERT_EQ(static_cast<std::int32_t>(table.size()) - s.PartneredTotal, s.SingleTotal);
    }
}

} // namespace
} // namespace sippora
