// The Linux side: Windows paths through the Wine prefix. On Windows a path
// stays as it is (native/VirtualStoreTest).
#ifndef _WIN32

#include "platform/files/HostPathMapper.h"

#include "support/TempWinePrefix.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace sippora {
namespace {

using testing::TempWinePrefix;

// Builds a Wine prefix whose names differ from the Windows paths used below by case, separators,
// encoding or Unicode normalisation. All host names are written in UTF-8.
class HostPathMapping : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prefix.valid());
        prefix.writeFile("drive_c/Program Files/Kreat\xC3\xBCren/PALETTE.DTA", "p");
        prefix.writeFile("drive_c/Program Files/Kreat\xC3\xBCren/The Register", "r");
        prefix.writeFile("drive_c/Program Files/Kreat\xC3\xBCren/Sounds/mu08.wav", "s");
        prefix.writeFile("drive_c/Both/Name", "upper");
        prefix.writeFile("drive_c/Both/name", "lower");
        prefix.writeFile("drive_c/\xC3\x84rger/\xC3\xBF", "y"); // Ärger/ÿ
        // A UNC share lives below dosdevices/unc, with the server and share folders in lower case.
        prefix.writeFile("dosdevices/unc/server/share/Data", "d");
        prefix.writeFile("drive_c/Mac/Kreatu\xCC\x88ren/Album", "a"); // decomposed ü
    }

    std::string map(const std::string& windowsPath) const {
        return HostPathMapper(prefix.root()).toHostPath(windowsPath);
    }

    TempWinePrefix prefix;
};

TEST_F(HostPathMapping, DriveLettersAndCaseInsensitiveComponents) {
    // The expected paths run through dosdevices/c: while SetUp writes below drive_c, so a drive
    // letter is resolved through dosdevices (D: gives dosdevices/d:). The Windows paths are
    // Windows-1252 bytes and the expected host paths are UTF-8.
    const std::string c = prefix.root() + "/dosdevices/c:";
    const std::string game = c + "/Program Files/Kreat\xC3\xBCren";
    // In MissingComponentKeptAsWritten, once a component is not found on the host, it and the rest
    // are kept in their written case and only re-encoded to UTF-8. In ExactMatchPreferred both
    // Name and name exist, and the exactly spelled one wins over a case-folded match.
    const struct {
        const char* label;
        std::string windowsPath;
        std::string hostPath;
    } cases[] = {
        {"ExactNames", "C:\\Program Files\\Kreat\xFCren\\The Register", game + "/The Register"},
        {"FileNameCase", "C:\\Program Files\\Kreat\xFCren\\palette.dta", game + "/PALETTE.DTA"},
        {"UmlautFolderCase", "c:\\PROGRAM FILES\\KREAT\xDCREN\\SOUNDS\\MU08.WAV",
         game + "/Sounds/mu08.wav"},
        {"ForwardSlashesAndDoubledSeparators", "C:/Program Files//Kreat\xFCren\\\\The Register",
         game + "/The Register"},
        {"Windows1252LettersFold", "C:\\\xE4rger\\\x9F", c + "/\xC3\x84rger/\xC3\xBF"},
        {"ExactMatchPreferred", "C:\\Both\\name", c + "/Both/name"},
        {"MissingComponentKeptAsWritten", "C:\\Program Files\\Nirgends\\Kreat\xFCren",
         c + "/Program Files/Nirgends/Kreat\xC3\xBCren"},
        {"DecomposedFolderName", "C:\\Mac\\KREAT\xDCREN\\album",
         c + "/Mac/Kreatu\xCC\x88ren/Album"},
        {"OtherDrive", "D:\\x", prefix.root() + "/dosdevices/d:/x"},
        {"UncPath", "\\\\SERVER\\Share\\data", prefix.root() + "/dosdevices/unc/server/share/Data"},
        {"RootedOnDriveC", "\\Program Files\\kreat\xFCren\\the register", game + "/The Register"},
        {"HostPathStaysOnTheHost",
         prefix.root() + "/drive_c/program files/Kreat\xFCren\\Palette.dta",
         prefix.root() + "/drive_c/Program Files/Kreat\xC3\xBCren/PALETTE.DTA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map(c.windowsPath), c.hostPath) << c.label;
    }
}

// Windows and Wine stop ".." at the root of the drive; the mapped path never
// leaves the drive's folder, however the components climb.
TEST_F(HostPathMapping, DotDotStopsAtTheRoot) {
    // Each ".." drops one component but never the drive or the share. For example, C:\Program
    // Files\..\..\..\etc\passwd first loses Program Files, ignores the next two climbs, and ends
    // at c:/etc/passwd.
    const std::string c = prefix.root() + "/dosdevices/c:";
    const std::string game = c + "/Program Files/Kreat\xC3\xBCren";
    // For a UNC path the server and the share together act as the root, so ".." cannot leave the
    // share.
    const std::string unc = prefix.root() + "/dosdevices/unc/server/share";
    const struct {
        const char* label;
        std::string windowsPath;
        std::string hostPath;
    } cases[] = {
        {"AboveTheDriveRoot", "C:\\..\\..\\outside\\", c + "/outside"},
        {"UpFromAFolderAndOut", "C:\\Program Files\\..\\..\\..\\etc\\passwd", c + "/etc/passwd"},
        {"UpAndDownAgainFindsTheFile",
         "C:\\Program Files\\Nirgends\\..\\kreat\xFCren\\.\\palette.dta", game + "/PALETTE.DTA"},
        {"RootedOnDriveC", "\\..\\..\\Both\\name", c + "/Both/name"},
        {"UncStaysInItsShare", "\\\\SERVER\\Share\\..\\..\\..\\data", unc + "/Data"},
        {"OnlyDotDots", "C:\\..\\..", c},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map(c.windowsPath), c.hostPath) << c.label;
    }
}

TEST_F(HostPathMapping, RelativePathsStartAtTheCurrentDirectory) {
    // A relative path is mapped against the current directory, and the result stays relative.
    const std::string previous = std::filesystem::current_path();
    ASSERT_EQ(::chdir((prefix.root() + "/drive_c/Program Files").c_str()), 0);
    const std::string mapped = map("kreat\xFCren\\palette.dta");
    // The directory is restored before the check, so a failed expectation does not leave later
    // tests inside the prefix.
    ASSERT_EQ(::chdir(previous.c_str()), 0);
    EXPECT_EQ(mapped, "Kreat\xC3\xBCren/PALETTE.DTA");
}

// toQtPath gives the same mapping as a QString, with the Windows-1252 letter decoded to U+00FC and
// the folder case taken from the host.
TEST_F(HostPathMapping, QtPathIsUnicode) {
    EXPECT_EQ(HostPathMapper(prefix.root()).toQtPath("C:\\program files\\KREAT\xDCREN"),
              prefix.path() + QStringLiteral("/dosdevices/c:/Program Files/Kreat\u00FCren"));
}

} // namespace
} // namespace sippora

#endif
