/*
 * Checks the per-generation mean inbreeding that ComputeStatistics fills from a vector of each
 * norn's F, which Kinship(...).inbreeding() supplies. A small hand-built family gives exact means,
 * generated tables are compared with reference::Kinships averaged per generation, and the
 * listing's German and English tail lines show the same figures. Each table is first passed
 * through Linked, so each record's Generation is set before it is used as an index.
 */
#include "core/data/FamilyLinking.h"
#include "core/kinship/Kinship.h"
#include "core/kinship/ReferenceKinship.h"
#include "core/statistics/NornStatistics.h"
#include "core/statistics/StatisticsListing.h"
#include "support/TextRecords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace sippora {
namespace {

using testing::Linked;
using testing::TextRecord;
using testing::Unlinked;

// Forwards to the library function after turning the text records into a table; with the default
// empty vector no F values are given.
NornStatistics ComputeStatistics(const std::vector<TextRecord>& table, std::int32_t max,
                                 const std::vector<double>& inbreeding = {}) {
    return sippora::ComputeStatistics(testing::TableOf(table), max, inbreeding);
}

std::int32_t maxGeneration(const std::vector<TextRecord>& table) {
    // Starting at 1 keeps the result at least 1 even for an empty table.
    std::int32_t max = 1;
    for (const TextRecord& r : table)
        max = std::max(max, r.Generation);
    return max;
}

// Founders Mum, Dad and Stranger; their children Sis and Bro; Sis's children
// by her brother (F 25 %) and by Stranger (F 0).
std::vector<TextRecord> inbredFamily() {
    return Linked({Unlinked("Mum", "Mum", "egg", "egg"), Unlinked("Dad", "Dad", "egg", "egg"),
                   Unlinked("Stranger", "Stranger", "egg", "egg"),
                   Unlinked("Sis", "Sis", "Mum", "Dad"), Unlinked("Bro", "Bro", "Mum", "Dad"),
                   Unlinked("Kid", "Kid", "Sis", "Bro"),
                   Unlinked("Kid2", "Kid2", "Sis", "Stranger")});
}

TEST(MeanInbreeding, IsTheMeanOfTheGenerationsNorns) {
    const std::vector<TextRecord> table = inbredFamily();
    ASSERT_EQ(maxGeneration(table), 3);
    const NornStatistics s =
        ComputeStatistics(table, 3, Kinship(testing::RecordsOf(table)).inbreeding());
    // Generation 3 holds Kid (F 0.25) and Kid2 (F 0), so its mean is (0.25 + 0) / 2 = 0.125;
    // founders and their children are not inbred.
    EXPECT_EQ(s.MeanInbreedingInGeneration, (std::vector<double>{0.0, 0.0, 0.125}));
    EXPECT_TRUE(ComputeStatistics(table, 3).MeanInbreedingInGeneration.empty())
        << "only filled when the norns' F are given";
    // A generation without norns has the mean 0.
    EXPECT_EQ(ComputeStatistics(table, 4, Kinship(testing::RecordsOf(table)).inbreeding())
                  .MeanInbreedingInGeneration,
              (std::vector<double>{0.0, 0.0, 0.125, 0.0}));
}

// Tables with inbreeding of every kind (full and half siblings, parent and
// child, duplicated monikers, cycles), as the kinship tests make them.
std::vector<TextRecord> generatedTable(std::mt19937& random, int size) {
    // Ten percent of monikers repeat an earlier one. For each parent, ten percent are "egg" and
    // six percent are any norn, even the child itself or a later one, which makes self-parenthood
    // and cycles. The rest are an earlier norn.
    std::uniform_int_distribution<int> percent(0, 99);
    const auto pick = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    std::vector<TextRecord> table(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        TextRecord& r = table[static_cast<std::size_t>(i)];
        r.Name = "N" + std::to_string(i);
        // The i > 0 guard is needed because pick(i) with i == 0 would build a distribution over
        // 0..-1.
        r.Moniker = i > 0 && percent(random) < 10 ? table[static_cast<std::size_t>(pick(i))].Moniker
                                                  : "m" + std::to_string(i);
    }
    for (int i = 0; i < size; ++i) {
        for (std::string* parent : {&table[static_cast<std::size_t>(i)].MotherMoniker,
                                    &table[static_cast<std::size_t>(i)].FatherMoniker}) {
            const int roll = percent(random);
            *parent = roll < 10   ? "egg"
                      : roll < 16 ? table[static_cast<std::size_t>(pick(size))].Moniker
                      : i == 0    ? "egg"
                                  : table[static_cast<std::size_t>(pick(i))].Moniker;
        }
    }
    return Linked(table);
}

TEST(MeanInbreeding, EqualsTheMeanOfTheLinesOfDescentOnGeneratedTables) {
    std::mt19937 random(8);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("table " + std::to_string(round));
        // Sizes run from 2 to 9 as round % 8 cycles.
        const std::vector<TextRecord> table = generatedTable(random, 2 + round % 8);
        const std::int32_t max = maxGeneration(table);
        reference::Kinships expected(table);
        std::vector<double> sum(static_cast<std::size_t>(max), 0.0);
        std::vector<int> count(static_cast<std::size_t>(max), 0);
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Generation - 1 indexes the sums, so every linked generation must lie in 1..max,
            // which maxGeneration guarantees for the upper end.
            const auto g = static_cast<std::size_t>(table[i].Generation - 1);
            sum[g] += expected.Inbreeding(static_cast<int>(i));
            ++count[g];
        }
        const NornStatistics s =
            ComputeStatistics(table, max, Kinship(testing::RecordsOf(table)).inbreeding());
        ASSERT_EQ(s.MeanInbreedingInGeneration.size(), static_cast<std::size_t>(max));
        for (std::size_t g = 0; g < sum.size(); ++g)
            EXPECT_NEAR(s.MeanInbreedingInGeneration[g], count[g] ? sum[g] / count[g] : 0.0, 1e-12)
                << "generation " << g + 1;
    }
}

TEST(MeanInbreeding, IsTheListingsLastSectionInBothLanguages) {
    const std::vector<TextRecord> table = inbredFamily();
    const NornStatistics s =
        ComputeStatistics(table, 3, Kinship(testing::RecordsOf(table)).inbreeding());
    // Called with 7 and 3, the norn count and top generation of this table, in German with a
    // decimal comma. The listing is expected to be 25 lines plus 5 per generation.
    const StatisticsListing german = BuildStatisticsListing(s, 7, 3, true, ',');
    ASSERT_EQ(german.size(), 25u + 5u * 3u);
    // The section is a spacer line, a heading and one line per generation, giving 0.125 as 12,50
    // %.
    EXPECT_EQ(std::vector<std::string>(german.end() - 5, german.end()),
              (std::vector<std::string>{"   ", "Inzucht je Generation (mittleres F):",
                                        "1.gen:   F im Mittel 0,00% (von 3 Norns)",
                                        "2.gen:   F im Mittel 0,00% (von 2 Norns)",
                                        "3.gen:   F im Mittel 12,50% (von 2 Norns)"}));
    const StatisticsListing english = BuildStatisticsListing(s, 7, 3, false, '.');
    // Only the last four lines are compared, leaving out the spacer.
    EXPECT_EQ(std::vector<std::string>(english.end() - 4, english.end()),
              (std::vector<std::string>{
                  "Inbreeding per generation (mean F):", "1.gen:   mean F 0.00% (of 3 Norns)",
                  "2.gen:   mean F 0.00% (of 2 Norns)", "3.gen:   mean F 12.50% (of 2 Norns)"}));
}

} // namespace
} // namespace sippora
