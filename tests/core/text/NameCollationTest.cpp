/*
 * Checks the alphabetical order that AlphabeticalOrder gives as indices into the names and that
 * NameSortKey reproduces. Each case's label names the rule it checks: case is ignored, names equal
 * apart from case keep their table order, a prefix comes first and symbols precede digits, which
 * precede letters. The remaining cases place accented and special letters among the plain ones.
 */
#include "core/text/NameCollation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sippora {
namespace {

// Turns the returned order of indices back into names, so a case compares whole lists of names.
std::vector<std::string> Sorted(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto i : AlphabeticalOrder(names)) {
        out.push_back(names[i]);
    }
    return out;
}

struct OrderCase {
    const char* label;
    std::vector<std::string> names;
    std::vector<std::string> sorted;
};

class NameCollation : public ::testing::TestWithParam<OrderCase> {};

// The order must match the expected list exactly, so for names equal ignoring case the sort has to
// keep their table order rather than pick one.
TEST_P(NameCollation, SortsAsDocumented) {
    EXPECT_EQ(Sorted(GetParam().names), GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameCollation,
    ::testing::Values(
        OrderCase{
            "CaseIgnored", {"bob", "Alice", "Carl", "anna"}, {"Alice", "anna", "bob", "Carl"}},
        OrderCase{
            "EqualIgnoringCaseKeepTableOrder", {"ANNA", "anna", "Anna"}, {"ANNA", "anna", "Anna"}},
        OrderCase{"PrefixFirst", {"Anna", "Ann", "Ann +"}, {"Ann", "Ann +", "Anna"}},
        OrderCase{"UmlautWithBaseLetter",
                  {"Berta", "\xC4rger", "Anton", "\xE4pfel", "Zora"},
                  {"Anton", "\xE4pfel", "\xC4rger", "Berta", "Zora"}},
        OrderCase{"PlainBeforeAccented", {"\xC4nn", "Ann", "\xE4nn"}, {"Ann", "\xC4nn", "\xE4nn"}},
        OrderCase{"SharpSIsSS",
                  {"Strau\xDF", "Straus", "Strauss", "Strausz"},
                  {"Straus", "Strauss", "Strau\xDF", "Strausz"}},
        OrderCase{"SymbolsThenDigitsThenLetters",
                  {"Zed", "2nd", "_x", "?", "Able"},
                  {"?", "_x", "2nd", "Able", "Zed"}},
        OrderCase{"EmptyNameFirst", {"A", ""}, {"", "A"}},
        OrderCase{"ThornAfterZ",
                  {"\xDE"
                   "or",
                   "Zulu"},
                  {"Zulu", "\xDE"
                           "or"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The keys compare the way the sort orders names: letters apart from case, equal keys for names
// differing only in case, and plain before accented.
TEST(NameCollation, KeysOrderLikeTheSort) {
    EXPECT_LT(NameSortKey("apple"), NameSortKey("Banana"));
    EXPECT_EQ(NameSortKey("ANNA"), NameSortKey("anna"));
    // The second name is the one the PlainBeforeAccented case puts after the plain one.
    EXPECT_LT(NameSortKey("Ann"), NameSortKey("\xC4nn"));
}

} // namespace
} // namespace sippora
