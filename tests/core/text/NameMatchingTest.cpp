/*
 * Checks two substring tests side by side on the same cases. ContainsText matches bytes exactly,
 * while ContainsAsciiFolded also ignores case but only for ASCII letters. Neither function counts
 * an empty part as contained.
 */
#include "core/text/NameMatching.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

// exact and folded are the expected results of ContainsText and ContainsAsciiFolded for the same
// text and part.
struct MatchCase {
    const char* label;
    std::string text;
    std::string part;
    bool exact;
    bool folded;
};

class NameMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NameMatching, ContainsAsDescribed) {
    const auto& c = GetParam();
    EXPECT_EQ(ContainsText(c.text, c.part), c.exact);
    EXPECT_EQ(ContainsAsciiFolded(c.text, c.part), c.folded);
}

// A part longer than the text, an empty text and an empty part all give false from both, and
// non-ASCII bytes differing in case match in neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameMatching,
    ::testing::Values(MatchCase{"Equal", "Anna", "Anna", true, true},
                      MatchCase{"Inside", "Joanna", "ann", true, true},
                      MatchCase{"CaseDiffersOnlyFolded", "Jenny", "NN", false, true},
                      MatchCase{"AlbumMark", "Anna +", "ann", false, true},
                      MatchCase{"UmlautNotFolded", "\xC4nne", "\xE4nn", false, false},
                      MatchCase{"UmlautEqual", "J\xF6rg", "\xF6r", true, true},
                      MatchCase{"EmptyPartNeverContained", "Anna", "", false, false},
                      MatchCase{"EmptyText", "", "a", false, false},
                      MatchCase{"Longer", "Ann", "Anna", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace sippora
