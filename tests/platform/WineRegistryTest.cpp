/*
 * Checks how WineRegistry answers from a prefix's system.reg written by TempWinePrefix: whether
 * the game key exists, and what text a named value holds in Windows-1252. Each test writes the
 * file's text, builds a WineRegistry on the prefix folder and asks GameKeyExists and
 * ReadGameDirectory. An empty string is the answer for anything absent or not text. The cases
 * cover the Wow6432Node and plain key paths for each architecture line, a file written after
 * construction, a missing file or prefix, and a FIFO in the file's place.
 */
#include "platform/registry/WineRegistry.h"

#ifndef _WIN32
#include "support/FifoInPlace.h"
#endif
#include "support/TempWinePrefix.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

using testing::TempWinePrefix;

// Keys as system.reg spells them, with each backslash doubled; this is the plain path.
constexpr char PlainKey[] = "[Software\\\\Millennium Interactive\\\\Creatures\\\\1.0] 1797303620\n";
// The same key below Wow6432Node.
constexpr char Wow64Key[] =
    "[Software\\\\Wow6432Node\\\\Millennium Interactive\\\\Creatures\\\\1.0] 1797303620\n";

TEST(WineRegistry, ReadsValuesAsWindows1252) {
    TempWinePrefix prefix;
    // Value strings double their backslashes too, and their \x escapes are characters the
    // Windows-1252 conversion must map.
    prefix.writeSystemReg(std::string(Wow64Key) + "\"Main Directory\"=\"C:\\\\Kreat\\xfcren\\\\\"\n"
                                                  "\"Euro\"=\"\\x20ac \\x65e5\"\n"
                                                  "\"Count\"=dword:00000001\n");
    WineRegistry registry(prefix.path());
    EXPECT_TRUE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), "C:\\Kreat\xFC"
                                                            "ren\\");
    // Value names match without regard to case.
    EXPECT_EQ(registry.ReadGameDirectory("main directory"), "C:\\Kreat\xFC"
                                                            "ren\\");
    // The euro sign has a byte in Windows-1252, the CJK character has none.
    EXPECT_EQ(registry.ReadGameDirectory("Euro"), "\x80 ?");
    // A dword value is not text and reads as empty, as does a name that is missing.
    EXPECT_EQ(registry.ReadGameDirectory("Count"), "");
    EXPECT_EQ(registry.ReadGameDirectory("Palette Directory"), "");
}

TEST(WineRegistry, PrefersTheThirtyTwoBitView) {
    TempWinePrefix prefix;
    // The file lists keys in order, so the plain key comes first.
    prefix.writeSystemReg(std::string(PlainKey) + "\"Main Directory\"=\"C:\\\\Plain\\\\\"\n\n" +
                          Wow64Key + "\"Main Directory\"=\"C:\\\\Wow\\\\\"\n");
    WineRegistry registry(prefix.path());
    // With both keys present the Wow6432Node one wins, though it comes second in the file.
    EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), "C:\\Wow\\");
}

// The game's 32-bit view: Wow6432Node in a 64-bit prefix, the plain path in a
// 32-bit one (or one from before Wine named the architecture).
TEST(WineRegistry, OnlyTheThirtyTwoBitViewIsTheGames) {
    const std::string plain = std::string(PlainKey) + "\"Main Directory\"=\"C:\\\\Plain\\\\\"\n";
    for (const auto& [arch, found] :
         {std::pair<std::string, bool>{"win64", false}, {"win32", true}, {"", true}}) {
        TempWinePrefix prefix;
        prefix.writeSystemReg(plain, arch);
        WineRegistry registry(prefix.path());
        EXPECT_EQ(registry.GameKeyExists(), found) << arch;
        EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), found ? "C:\\Plain\\" : "") << arch;
    }
}

TEST(WineRegistry, ReadsTheFileAfreshForEveryQuestion) {
    TempWinePrefix prefix;
    WineRegistry registry(prefix.path());
    // The object is built before the file exists and must still see it once written, so nothing is
    // kept from construction.
    EXPECT_FALSE(registry.GameKeyExists()); // no system.reg yet
    // A string value typed as str(2): reads like a plain one.
    prefix.writeSystemReg(std::string(Wow64Key) + "\"Sound Directory\"=str(2):\"Sounds\\\\\"\n");
    EXPECT_TRUE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("Sound Directory"), "Sounds\\");
}

TEST(WineRegistry, MissingKeyOrPrefix) {
    TempWinePrefix prefix;
    // Only the parent of the game key exists, which must not count as the key.
    prefix.writeSystemReg("[Software\\\\Millennium Interactive\\\\Creatures] 1\n\"A\"=\"b\"\n");
    WineRegistry registry(prefix.path());
    EXPECT_FALSE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("A"), "");

    // A prefix folder that does not exist gives no key and empty values.
    WineRegistry nowhere(prefix.path() + QStringLiteral("/no-such-prefix"));
    EXPECT_FALSE(nowhere.GameKeyExists());
    EXPECT_EQ(nowhere.ReadGameDirectory("Main Directory"), "");
}

#ifndef _WIN32 // FIFOs are POSIX
TEST(WineRegistry, AFifoInPlaceOfSystemRegIsNoRegistryAndNoWait) {
    TempWinePrefix prefix;
    testing::FifoInPlace fifo(prefix.root() + "/system.reg");
    ASSERT_TRUE(fifo.made());
    WineRegistry registry(prefix.path());
    EXPECT_FALSE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), "");
    // FifoInPlace marks a reader still blocked on the FIFO after a second, so false means the
    // registry never waited for a writer.
    EXPECT_FALSE(fifo.readerWaited());
}
#endif

} // namespace
} // namespace sippora
