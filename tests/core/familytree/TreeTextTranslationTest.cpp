/*
 * Checks TranslateTreeText. For English, the words Vater, Mutter and Eltern are each replaced at
 * their first occurrence only, by father, mother and parents; German maps them back. Matching is
 * case-sensitive and applies inside names as much as in suffixes.
 */
#include "core/familytree/TreeTextTranslation.h"

#include <gtest/gtest.h>
#include <string>

namespace sippora {
namespace {

// label names the generated test; translated is the full expected text.
struct TranslationCase {
    const char* label;
    const char* text;
    TreeLanguage to;
    const char* translated;
};

class TreeTextTranslation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TreeTextTranslation, ReplacesTheFirstOccurrenceOfEachWord) {
    const auto& c = GetParam();
    EXPECT_EQ(TranslateTreeText(c.text, c.to), c.translated);
}

// Short names keep the case list readable.
constexpr auto English = TreeLanguage::English;
constexpr auto German = TreeLanguage::German;

// RepeatedWordOnlyFirst shows the rule: in "Eltern Eltern" only the first word changes.
// TwoDifferentWordsBothChange shows that each word gets its own first replacement.
INSTANTIATE_TEST_SUITE_P(
    Texts, TreeTextTranslation,
    ::testing::Values(
        TranslationCase{"FatherSuffix", "Bo (Vater?)", English, "Bo (father?)"},
        TranslationCase{"MotherSuffix", "Bo (Mutter?)", English, "Bo (mother?)"},
        TranslationCase{"ParentsSuffix", "Bo (Eltern?)", English, "Bo (parents?)"},
        TranslationCase{"BackToGerman", "Bo (parents?)", German, "Bo (Eltern?)"},
        TranslationCase{"NameIsSearchedToo", "Muttermal", English, "mothermal"},
        TranslationCase{"NameRestored", "mothermal", German, "Muttermal"},
        TranslationCase{"SecondOccurrenceStays", "Muttermal (Mutter?)", English,
                        "mothermal (Mutter?)"},
        TranslationCase{"TwoDifferentWordsBothChange", "Vatermal (Mutter?)", English,
                        "fathermal (mother?)"},
        TranslationCase{"CaseSensitive", "vater MUTTER", English, "vater MUTTER"},
        TranslationCase{"AllThreeWords", "Vater, Mutter, Eltern", English,
                        "father, mother, parents"},
        TranslationCase{"RepeatedWordOnlyFirst", "Eltern Eltern", English, "parents Eltern"},
        TranslationCase{"NothingToReplace", "?", English, "?"},
        TranslationCase{"EnglishWordsStayOnSwitchToEnglish", "father", English, "father"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace sippora
