/*
 * Checks a reader of Wine's system.reg text. SystemRegKey::find locates one key section by its
 * full name, and stringValue reads a text value of that section, decoding Wine's quoting and
 * escapes. valueOf places the given value lines inside the game's key, between a file header and a
 * following key. Each case therefore also checks that a section ends where the next key begins.
 */
#include "platform/registry/SystemRegKey.h"

#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace sippora {
namespace {

// The beginning of a real system.reg, then the game's key among others.
const std::string Header = "WINE REGISTRY Version 2\n"
                           ";; All keys relative to \\\\Machine\n"
                           "\n"
                           "#arch=win32\n"
                           "\n";

// The key line carries a number and is followed by a #time line, and neither may be read as a
// value. A key that is not found fails the case and gives no value.
std::optional<QString> valueOf(const std::string& keyLines, const QString& valueName) {
    const std::string file = Header +
                             "[Software\\\\Millennium Interactive\\\\Creatures\\\\1.0] "
                             "1797303620\n#time=1d6f0e1c2b3a4f5\n" +
                             keyLines + "\n[Software\\\\Other] 1797303621\n\"Other\"=\"x\"\n";
    const auto key = SystemRegKey::find(file, u"Software\\Millennium Interactive\\Creatures\\1.0");
    if (!key) {
        ADD_FAILURE() << "key not found";
        return std::nullopt;
    }
    return key->stringValue(valueName);
}

// label names the instantiated test, and expected is nullopt wherever the value must not be read
// as text.
struct ValueCase {
    const char* label;
    std::string keyLines;
    QString valueName;
    std::optional<QString> expected;
};

class SystemRegValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SystemRegValues, ReadsStringValues) {
    const auto& c = GetParam();
    EXPECT_EQ(valueOf(c.keyLines, c.valueName), c.expected);
}

// "\x00fcber" gives "über" because a hex escape takes at most four digits, which leaves the hex
// letters "be" as text. "\xfc" stops at the next letter that is not hex, two UTF-16 escapes of a
// surrogate pair form one code point, and "\0" ends the string. str(2) is read as text but str(7)
// and dword are not. Of two lines whose names differ only by case, the later one wins. hex(1) and
// hex(2) bytes are UTF-16 little-endian ending in 00,00, and they may continue over lines that end
// in a backslash.
INSTANTIATE_TEST_SUITE_P(
    WineFormat, SystemRegValues,
    ::testing::Values(
        ValueCase{"PlainString", R"("Main Directory"="C:\\Program Files\\Creatures\\")",
                  "Main Directory", u"C:\\Program Files\\Creatures\\"_s},
        ValueCase{"EscapedQuote", R"("Quote"="say \"hi\"")", "Quote", u"say \"hi\""_s},
        ValueCase{"HexCodeUnit", R"("Dir"="C:\\Kreat\xfcren\\")", "Dir", u"C:\\Kreatüren\\"_s},
        ValueCase{"FourDigitHexBeforeHexLetter", R"("Dir"="\x00fcber")", "Dir", u"über"_s},
        ValueCase{"SurrogatePair", R"("Dir"="a\xd83d\xde00b")", "Dir", u"a\U0001F600b"_s},
        ValueCase{"ControlEscapes", R"("Dir"="a\tb\nc")", "Dir", u"a\tb\nc"_s},
        ValueCase{"OctalEscapeCutsAtNul", R"("Dir"="ab\0cd")", "Dir", u"ab"_s},
        ValueCase{"ExpandableString", R"("Sound Directory"=str(2):"Sounds\\")", "Sound Directory",
                  u"Sounds\\"_s},
        ValueCase{"MultiStringIsNotText", R"("List"=str(7):"a\0b")", "List", std::nullopt},
        ValueCase{"ValueNameCaseInsensitive", R"("MAIN directory"="C:\\x\\")", "main Directory",
                  u"C:\\x\\"_s},
        ValueCase{"DefaultValue", R"(@="default")", "@", u"default"_s},
        ValueCase{"EmptyString", R"("Empty"="")", "Empty", u""_s},
        ValueCase{"DwordIsNotText", R"("Count"=dword:00000005)", "Count", std::nullopt},
        ValueCase{"MissingValue", R"("Other Name"="x")", "Main Directory", std::nullopt},
        ValueCase{"LastLineOfANameCounts", "\"Dir\"=\"old\"\n\"dir\"=\"new\"", "Dir", u"new"_s},
        ValueCase{"StringStoredAsHex", "\"Dir\"=hex(1):43,00,3a,00,5c,00,fc,00,00,00", "Dir",
                  u"C:\\ü"_s},
        ValueCase{"ExpandableStoredAsHexOverLines",
                  "\"Dir\"=hex(2):43,00,3a,00,5c,00,\\\n  53,00,00,00", "Dir", u"C:\\S"_s},
        ValueCase{"ValueAfterContinuedBinary",
                  "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,\\\n"
                  "  15,16,\\\n  17\n\"Dir\"=\"after\"",
                  "Dir", u"after"_s},
        ValueCase{"CrLfLineEnds", "\"Dir\"=\"C:\\\\x\\\\\"\r\n\"B\"=\"y\"\r", "Dir", u"C:\\x\\"_s},
        ValueCase{"UnterminatedLineIgnored", "\"Dir\"=\"C:\\\\x", "Dir", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// The Sub key comes first and its name begins with the sought name, yet it must not match; the key
// written in other case does match.
TEST(SystemRegKey, FindsKeysCaseInsensitivelyAndOnlyWhole) {
    const std::string file = Header + "[Software\\\\Millennium Interactive\\\\Creatures\\\\1.0\\\\"
                                      "Sub] 1\n\"Dir\"=\"sub\"\n"
                                      "[SOFTWARE\\\\millennium interactive\\\\CREATURES\\\\1.0] 2\n"
                                      "\"Dir\"=\"main\"\n";
    const auto key = SystemRegKey::find(file, u"Software\\Millennium Interactive\\Creatures\\1.0");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->stringValue(u"Dir"), u"main"_s);
    // A key whose name is only a leading part of an existing key's name is not found.
    EXPECT_FALSE(SystemRegKey::find(file, u"Software\\Millennium Interactive\\Creatures"));
    EXPECT_FALSE(SystemRegKey::find(Header, u"Software"));
    EXPECT_FALSE(SystemRegKey::find("", u"Software"));
}

TEST(SystemRegKey, ContinuationLinesOfOtherKeysAreNotKeyLines) {
    // A continued value of another key, whose next line would look like the
    // game's key if it were read as a line of its own.
    const std::string file = Header + "[Software\\\\Other] 1\n\"Odd\"=hex:00,\\\n"
                                      "[Software\\\\Millennium Interactive\\\\Creatures\\\\1.0] 2\n"
                                      "[Software\\\\Real] 3\n";
    EXPECT_FALSE(SystemRegKey::find(file, u"Software\\Millennium Interactive\\Creatures\\1.0"));
}

TEST(SystemRegKey, EscapedBracketsInKeyNames) {
    // In the file text "\\" separates key names and "\]" stands for a bracket inside a name. The
    // key is therefore Software\A]B, and its header still ends at the last bracket.
    const std::string file = Header + "[Software\\\\A\\]B] 1\n\"V\"=\"x\"\n";
    const auto key = SystemRegKey::find(file, u"Software\\A]B");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->stringValue(u"V"), u"x"_s);
}

} // namespace
} // namespace sippora
