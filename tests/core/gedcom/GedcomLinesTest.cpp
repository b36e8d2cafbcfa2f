/*
 * Checks how GedcomLines writes GEDCOM lines and how GedcomText turns single-byte game text into
 * UTF-8 GEDCOM values. Values are written through line, record, pointer and text and read back
 * from str(). Long values are split into CONC pieces, joined again and checked piece by piece.
 * Game texts are compared case by case with their expected GEDCOM form.
 */
#include "core/gedcom/GedcomLines.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace sippora {
namespace {

// std::getline drops each '\n', and a trailing newline adds no empty last entry, so "a\nb\n" gives
// two lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "\xC3\xBC" counts as one.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Joins a line and its CONC lines back into the value as written (with "@@").
std::string joined(const std::vector<std::string>& lines, std::string_view head) {
    // The value starts right after the head, such as "1 NAME ".
    std::string value(lines.at(0).substr(head.size()));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with("2 CONC ")) << lines[i];
        // 7 is the length of "2 CONC "; the head "1 NAME " is also seven characters, which lets
        // the loop at 89 use substr(7) on every line.
        value += lines[i].substr(7);
    }
    return value;
}

TEST(GedcomLines, ShortLines) {
    GedcomLines lines;
    lines.line(0, "HEAD");
    lines.record("I1", "INDI");
    lines.line(1, "NAME", "Anna @ home");
    lines.pointer(1, "FAMS", "F2");
    lines.text(1, "NOTE", "first\nsecond\n\nlast");
    // Each '\n' in a text starts a CONT line one level deeper, an empty part gives a bare "2
    // CONT", and '@' is written doubled.
    EXPECT_EQ(lines.str(), "0 HEAD\n"
                           "0 @I1@ INDI\n"
                           "1 NAME Anna @@ home\n"
                           "1 FAMS @F2@\n"
                           "1 NOTE first\n"
                           "2 CONT second\n"
                           "2 CONT\n"
                           "2 CONT last\n");
}

struct LongCase {
    const char* name;
    std::string value;
};

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Every long value comes back whole from its CONC lines, each line at most
// MaxValueLength characters, no piece cut next to a blank or inside a
// character or a doubled "@".
TEST(GedcomLines, LongValuesContinueOnConcLines) {
    const LongCase cases[] = {
        {"Letters", repeated("a", 300)},
        {"Words", repeated("Lorem ipsum ", 40) + "end"},
        {"Umlauts", repeated("\xC3\xBC", 250)},
        {"EuroSigns", repeated("x\xE2\x82\xAC", 130)},
        {"Ats", repeated("@", 200)},
        {"AtsBetweenLetters", repeated("a@", 150)},
        {"BlanksThroughout", "a" + std::string(300, ' ') + "b"},
        {"ExactlyTheLimit", std::string(GedcomLines::MaxValueLength, 'z')},
    };
    for (const auto& c : cases) {
        GedcomLines lines;
        lines.line(1, "NAME", c.value);
        const auto written = linesOf(lines.str());
        std::string expected;
        // str() doubles every '@', so the rejoined value is compared with the escaped form.
        for (const char ch : c.value)
            expected += ch == '@' ? std::string("@@") : std::string(1, ch);
        EXPECT_EQ(joined(written, "1 NAME "), expected) << c.name;
        for (std::size_t i = 0; i < written.size(); ++i) {
            const std::string_view piece = std::string_view(written[i]).substr(7);
            EXPECT_LE(characters(piece), GedcomLines::MaxValueLength) << c.name;
            // A piece that starts with a continuation byte would mean a character was cut in two.
            EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80) << c.name;
            // A run of 300 blanks cannot be split without a piece starting or ending on a blank.
            if (std::string_view(c.name) != "BlanksThroughout") {
                EXPECT_NE(piece.front(), ' ') << c.name << " line " << i;
                EXPECT_NE(piece.back(), ' ') << c.name << " line " << i;
            }
            // An odd number of trailing '@' would mean an "@@" pair was split across two lines.
            std::size_t ats = 0;
            while (ats < piece.size() && piece[piece.size() - 1 - ats] == '@')
                ++ats;
            EXPECT_EQ(ats % 2, 0u) << c.name << " line " << i;
        }
        // CONC lines appear only when the escaped value is longer than the limit in characters, so
        // ExactlyTheLimit stays on one line.
        EXPECT_EQ(written.size() > 1, characters(expected) > GedcomLines::MaxValueLength) << c.name;
    }
}

TEST(GedcomText, CleansGameTexts) {
    struct Case {
        const char* name;
        std::string game;
        std::string gedcom;
    } cases[] = {
        {"Plain", "Anna", "Anna"},
        {"Umlauts", "K\xE4the M\xFCller", "K\xC3\xA4the M\xC3\xBCller"},
        {"EuroSign", "\x80", "\xE2\x82\xAC"},
        {"BlanksAtTheEnds", "  Anna  ", "Anna"},
        {"LineBreaksAndTabs", "An\r\nna\tB", "An  na B"},
        {"UndefinedBytes",
         "A\x81"
         "B\x9D",
         "A B"},
        {"OnlyBlanks", "   ", ""},
        {"Empty", "", ""},
    };
    // Per the cases, "\r\n" becomes two blanks, a tab one blank and an undefined byte one blank,
    // and blanks at the ends are trimmed.
    for (const auto& c : cases)
        EXPECT_EQ(GedcomText(c.game), c.gedcom) << c.name;
}

} // namespace
} // namespace sippora
