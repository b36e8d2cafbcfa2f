#include "core/family/FamilyIndex.h"

#include "support/TextRecords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace sippora {
namespace {

using testing::TestTable;
using testing::TextRecord;

// The family page's scans exactly as the program's design describes them:
// one walk over the whole table per relation, partners kept unique by
// removing the first equal entry before adding it again.
NornFamily LiteralFamily(const std::vector<TextRecord>& table, std::int32_t index) {
    const TextRecord& r = table[static_cast<std::size_t>(index - 1)];
    NornFamily f;
    f.Mother = r.MotherName;
    f.Father = r.FatherName;
    const auto removeFromList = [](std::vector<std::string>& list, const std::string& text) {
        const auto it = std::find(list.begin(), list.end(), text);
        if (it != list.end()) {
            list.erase(it);
        }
    };
    for (const auto& c : table) {
        if (c.MotherMoniker == r.Moniker) {
            f.Children.push_back(c.Name);
            removeFromList(f.Partners, c.FatherName);
            f.Partners.push_back(c.FatherName);
        }
    }
    for (const auto& c : table) {
        if (c.FatherMoniker == r.Moniker) {
            f.Children.push_back(c.Name);
            removeFromList(f.Partners, c.MotherName);
            f.Partners.push_back(c.MotherName);
        }
    }
    for (const auto& s : table) {
        if (s.MotherMoniker == r.MotherMoniker && s.Name != r.Name) {
            f.Siblings.push_back(s.Name);
        }
    }
    return f;
}

TextRecord Norn(std::string name, std::string moniker, std::string mother = "",
                std::string motherName = "?", std::string father = "",
                std::string fatherName = "?") {
    TextRecord r;
    r.Name = std::move(name);
    r.Moniker = std::move(moniker);
    r.MotherMoniker = std::move(mother);
    r.MotherName = std::move(motherName);
    r.FatherMoniker = std::move(father);
    r.FatherName = std::move(fatherName);
    return r;
}

struct FamilyCase {
    const char* label;
    std::vector<TextRecord> table;
    std::int32_t index;
    NornFamily expected;
};

class FamilyOf : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyOf, ListsTheRelativesInThePagesOrder) {
    const auto& c = GetParam();
    const TestTable data(c.table);
    const FamilyIndex index(data);
    EXPECT_EQ(index.familyOf(data, c.index), c.expected);
    EXPECT_EQ(LiteralFamily(c.table, c.index), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Relations, FamilyOf,
    ::testing::Values(
        // A father of three children by the mothers A, B, A: the partner met
        // again moves to the end.
        FamilyCase{"PartnersOrderedByLastChild",
                   {Norn("Dad", "d0000001"), Norn("A", "a0000001"), Norn("B", "b0000001"),
                    Norn("C1", "c0000001", "a0000001", "A", "d0000001", "Dad"),
                    Norn("C2", "c0000002", "b0000001", "B", "d0000001", "Dad"),
                    Norn("C3", "c0000003", "a0000001", "A", "d0000001", "Dad")},
                   1,
                   {"?", "?", {"B", "A"}, {"C1", "C2", "C3"}, {"A", "B"}}},
        // Children whose mother is unknown add "?" once to the partners.
        FamilyCase{"UnknownOtherParentListedOnce",
                   {Norn("Dad", "d0000001"),
                    Norn("C1", "c0000001", "zzzzzzzz", "?", "d0000001", "Dad"),
                    Norn("C2", "c0000002", "zzzzzzzz", "?", "d0000001", "Dad")},
                   1,
                   {"?", "?", {"?"}, {"C1", "C2"}, {}}},
        // Children as mother come before children as father.
        FamilyCase{"MotherChildrenFirst",
                   {Norn("X", "x0000001", "mum1"), Norn("F", "f0000001", "", "?", "x0000001", "X"),
                    Norn("M", "m0000001", "x0000001", "X")},
                   1,
                   {"?", "?", {"?"}, {"M", "F"}, {}}},
        // Siblings share the mother moniker; half-siblings by the father do
        // not count, and a sibling with the current norn's name is left out.
        FamilyCase{"SiblingsByMotherMonikerOnly",
                   {Norn("Eve", "e0000001", "mum1", "?", "dad1", "?"),
                    Norn("Sis", "s0000001", "mum1", "?", "dad2", "?"),
                    Norn("Eve", "e0000002", "mum1", "?", "dad1", "?"),
                    Norn("Half", "h0000001", "mum2", "?", "dad1", "?")},
                   1,
                   {"?", "?", {}, {}, {"Sis"}}},
        // Norns whose mother moniker is empty are siblings of one another.
        FamilyCase{"EmptyMotherMonikersAreShared",
                   {Norn("A", "a0000001"), Norn("B", "b0000001"), Norn("C", "c0000001")},
                   2,
                   {"?", "?", {}, {}, {"A", "C"}}},
        // The album mark is part of the name everywhere.
        FamilyCase{"AlbumMarkKept",
                   {Norn("Mum +", "m0000001"), Norn("Kid", "k0000001", "m0000001", "Mum +")},
                   2,
                   {"Mum +", "?", {}, {}, {}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FamilyIndex, FirstWithNameIsTheFirstInTableOrder) {
    const TestTable table{Norn("Ann", "a0000001"), Norn("Bo", "b0000001"), Norn("Ann", "a0000002"),
                          Norn("", "e0000001")};
    const FamilyIndex index(table);
    EXPECT_EQ(index.firstWithName(table, "Ann"), 1);
    EXPECT_EQ(index.firstWithName(table, "Bo"), 2);
    EXPECT_EQ(index.firstWithName(table, ""), 4);
    EXPECT_EQ(index.firstWithName(table, "ann"), std::nullopt);
    EXPECT_EQ(index.firstWithName(table, "An"), std::nullopt);
}

// Many small worlds with few names and monikers, so that duplicates, shared
// parents and unknown parents are common: the index must give exactly what
// the literal scans give, for every norn.
TEST(FamilyIndex, MatchesTheLiteralScansOnGeneratedTables) {
    std::mt19937 random(20240611);
    const std::vector<std::string> names{"Ann", "Anna", "Bo", "Bo +", "", "?", "Eve"};
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + static_cast<int>(random() % 25);
        std::vector<TextRecord> table;
        const auto moniker = [&](unsigned n) {
            return n == 0 ? std::string() : "m000000" + std::to_string(n % 10);
        };
        for (int i = 0; i < count; ++i) {
            TextRecord r;
            r.Name = names[random() % names.size()];
            r.Moniker = moniker(1 + random() % 9);
            r.MotherMoniker = moniker(random() % 11);
            r.FatherMoniker = moniker(random() % 11);
            r.MotherName = names[random() % names.size()];
            r.FatherName = names[random() % names.size()];
            table.push_back(r);
        }
        const TestTable data(table);
        const FamilyIndex index(data);
        for (std::int32_t i = 1; i <= count; ++i) {
            ASSERT_EQ(index.familyOf(data, i), LiteralFamily(table, i))
                << "round " << round << ", norn " << i;
        }
    }
}

} // namespace
} // namespace sippora
