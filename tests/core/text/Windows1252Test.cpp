/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 or UTF-16, and the ASCII-only
 * upper-casing. Each parameterised case is checked in both directions, and also as a round trip
 * through UTF-16. Standalone tests pin the exact UTF-16 code units for bytes 0x80 to 0x9F, the '?'
 * that stands in for anything the code page cannot hold, and the rule that only a–z are folded.
 */
#include "core/text/Windows1252.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

struct ConversionCase {
    const char* label;
    std::string windows1252;
    std::string utf8;
};

class Windows1252Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Windows1252Conversion, RoundTrips) {
    const auto& c = GetParam();
    EXPECT_EQ(Windows1252ToUtf8(c.windows1252), c.utf8);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252);
    // This line only checks that UTF-16 gives back the original bytes; the ToUtf16 test below
    // checks the actual code units.
    EXPECT_EQ(Utf16ToWindows1252(Windows1252ToUtf16(c.windows1252)), c.windows1252);
}

TEST(Windows1252, ToUtf16) {
    // Byte 0x81 has no character in the code page and still comes out as U+0081, while 0x80 and
    // 0x9F map to characters outside Latin-1.
    EXPECT_EQ(Windows1252ToUtf16("Kreat\xFCren \x80\x81\x9F"),
              u"Kreat\u00FCren \u20AC\u0081\u0178");
}

// The lambda names each instance after its label, so a failure reads as
// Texts/Windows1252Conversion.RoundTrips/Umlauts.
INSTANTIATE_TEST_SUITE_P(Texts, Windows1252Conversion,
                         ::testing::Values(ConversionCase{"Ascii", "Alice +", "Alice +"},
                                           ConversionCase{"Umlauts", "J\xF6rg M\xFCller",
                                                          "J\xC3\xB6rg M\xC3\xBCller"},
                                           ConversionCase{"EuroAndQuotes", "\x80\x84\x93",
                                                          "\xE2\x82\xAC\xE2\x80\x9E\xE2\x80\x9C"},
                                           ConversionCase{"UndefinedByteKept", "\x81", "\xC2\x81"},
                                           ConversionCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

// One '?' replaces each character or broken sequence as a whole, never each of its bytes or code
// units.
TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("a\xE6\x97\xA5z"), "a?z");               // a CJK character
    EXPECT_EQ(Utf8ToWindows1252("\xC3"), "?");                           // cut-off sequence
    // The lone high surrogate \xD800, with no low half after it, also yields exactly one '?'.
    EXPECT_EQ(Utf16ToWindows1252(u"a\u65E5\U0001F600\xD800z"), "a???z"); // pair counts once
}

TEST(Windows1252, UpperAsciiLettersFoldsOnlyAToZ) {
    // The two non-ASCII bytes stay as they are even though they lie in the upper half of the code
    // page.
    EXPECT_EQ(UpperAsciiLetters("ann-\xE4\xC4z"), "ANN-\xE4\xC4Z");
}

} // namespace
} // namespace sippora
