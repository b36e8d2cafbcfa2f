// The command line: each option read into ProgramOptions, and the command
// lines that end the program before it starts.

#include "ui/app/ProgramOptions.h"

#include <QTemporaryDir>
#include <QTest>

using namespace sippora;

class ProgramOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsAreRead_data();
    void optionsAreRead();
    void commandLinesThatEndTheProgram_data();
    void commandLinesThatEndTheProgram();
    void installationAndLanguage_data();
    void installationAndLanguage();
    void gedcomExportNamesItsFileAndNeedsNoWindows();

private:
    // The folder exists from construction on. The data rows for prefix and game folder use its
    // path, so their folder checks pass.
    QTemporaryDir folder_;
};

void ProgramOptionsTest::initTestCase() {
    // `--version` prints this name and version, so the "version" row expects "Sippora 1.2".
    QCoreApplication::setApplicationName("Sippora");
    QCoreApplication::setApplicationVersion("1.2");
}

void ProgramOptionsTest::optionsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("dialogsToStandardError");
    QTest::addColumn<bool>("quitWhenShown");
    QTest::addColumn<int>("splashMilliseconds"); // -1: unset
    QTest::addColumn<bool>("visitPages");

    QTest::newRow("none") << QStringList{} << false << false << -1 << false;
    QTest::newRow("dialogs to stderr")
        << QStringList{"--dialogs-to-stderr"} << true << false << -1 << false;
    QTest::newRow("quit when shown")
        << QStringList{"--quit-when-shown"} << false << true << -1 << false;
    QTest::newRow("splash time, separate value")
        << QStringList{"--splash-ms", "250"} << false << false << 250 << false;
    // Both the separate-value form and the "=" form are accepted, and 0 is a valid time.
    QTest::newRow("splash time with =, zero")
        << QStringList{"--splash-ms=0"} << false << false << 0 << false;
    QTest::newRow("visit pages") << QStringList{"--visit-pages"} << false << false << -1 << true;
    QTest::newRow("all") << QStringList{"--quit-when-shown", "--splash-ms=9", "--dialogs-to-stderr",
                                        "--visit-pages"}
                         << true << true << 9 << true;
}

void ProgramOptionsTest::optionsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, dialogsToStandardError);
    QFETCH(bool, quitWhenShown);
    QFETCH(int, splashMilliseconds);
    QFETCH(bool, visitPages);
    // The parser takes the whole argument list with the program name first. Options hold a value
    // only when the program goes on; otherwise Output explains why, and it is shown on failure.
    const CommandLine line = ParseCommandLine(QStringList{"sippora"} + arguments);
    QVERIFY2(line.Options.has_value(), qPrintable(line.Output));
    QCOMPARE(line.Options->DialogsToStandardError, dialogsToStandardError);
    QCOMPARE(line.Options->QuitWhenShown, quitWhenShown);
    // An unset time maps to -1 to match the column.
    QCOMPARE(line.Options->SplashMilliseconds.value_or(-1), splashMilliseconds);
    QCOMPARE(line.Options->VisitPages, visitPages);
}

void ProgramOptionsTest::commandLinesThatEndTheProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("outputIsError");
    QTest::addColumn<QString>("outputContains");

    // Help and version end with code 0 and output that is not an error. Every usage error ends
    // with ExitUsage and names the offending argument or value.
    QTest::newRow("help") << QStringList{"--help"} << 0 << false << "--version";
    QTest::newRow("help with Qt's options") << QStringList{"--help-all"} << 0 << false << "--help";
    QTest::newRow("version") << QStringList{"--version"} << 0 << false << "Sippora 1.2";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << ExitUsage << true << "frobnicate";
    QTest::newRow("stray argument") << QStringList{"file.txt"} << ExitUsage << true << "file.txt";
    QTest::newRow("splash time not a number")
        << QStringList{"--splash-ms", "soon"} << ExitUsage << true << "soon";
    QTest::newRow("splash time negative")
        << QStringList{"--splash-ms=-5"} << ExitUsage << true << "-5";
    QTest::newRow("splash time missing")
        << QStringList{"--splash-ms"} << ExitUsage << true << "splash-ms";
    QTest::newRow("prefix that is no folder")
        << QStringList{"--prefix", "/nonexistent/prefix"} << ExitUsage << true
        << "Not a folder: /nonexistent/prefix";
    QTest::newRow("game folder that is no folder")
        << QStringList{"--game-dir=/nonexistent/world"} << ExitUsage << true
        << "Not a folder: /nonexistent/world";
    // Both folders exist, yet giving both options is still refused.
    QTest::newRow("prefix and game folder")
        << QStringList{"--prefix", "/", "--game-dir", "/"} << ExitUsage << true << "not both";
    QTest::newRow("unknown language")
        << QStringList{"--language", "fr"} << ExitUsage << true << "Not a language";
    QTest::newRow("help names the options")
        << QStringList{"--help"} << 0 << false << "--game-dir <folder>";
}

void ProgramOptionsTest::commandLinesThatEndTheProgram() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, outputIsError);
    QFETCH(QString, outputContains);
    const CommandLine line = ParseCommandLine(QStringList{"sippora"} + arguments);
    // None of these lines may leave options to run with.
    QVERIFY(!line.Options.has_value());
    QCOMPARE(line.ExitCode, exitCode);
    QCOMPARE(line.OutputIsError, outputIsError);
    QVERIFY2(line.Output.contains(outputContains), qPrintable(line.Output));
    // The test options stay out of the help.
    QVERIFY(!line.Output.contains("dialogs-to-stderr"));
    QVERIFY(!line.Output.contains("visit-pages"));
}

void ProgramOptionsTest::installationAndLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");   // -1: no installation asked for
    QTest::addColumn<int>("german"); // -1: unset, 0: English, 1: German

    const QString folder = folder_.path();
    // A prefix or a game folder becomes the installation kind with its folder as given. A language
    // is stored only when asked for.
    QTest::newRow("neither") << QStringList{} << -1 << -1;
    QTest::newRow("prefix") << QStringList{"--prefix", folder}
                            << int(InstallationSource::Kind::WinePrefix) << -1;
    QTest::newRow("game folder, English") << QStringList{"--game-dir", folder, "--language", "en"}
                                          << int(InstallationSource::Kind::GameFolder) << 0;
    // The language value is read regardless of case.
    QTest::newRow("German, capitals") << QStringList{"--language=DE"} << -1 << 1;
}

void ProgramOptionsTest::installationAndLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(int, german);
    const CommandLine line = ParseCommandLine(QStringList{"sippora"} + arguments);
    QVERIFY2(line.Options.has_value(), qPrintable(line.Output));
    // An installation is present only when a folder option was given.
    QCOMPARE(line.Options->Installation.has_value(), kind >= 0);
    if (kind >= 0) {
        QCOMPARE(int(line.Options->Installation->kind), kind);
        QCOMPARE(line.Options->Installation->folder, folder_.path());
    }
    QCOMPARE(line.Options->German.has_value(), german >= 0);
    if (german >= 0) {
        QCOMPARE(*line.Options->German, german == 1);
    }
}

void ProgramOptionsTest::gedcomExportNamesItsFileAndNeedsNoWindows() {
    // The export takes a file name. Without the option no file is set, and giving the option
    // without a value is a usage error.
    const CommandLine line = ParseCommandLine({"sippora", "--export-gedcom", "world.ged"});
    QVERIFY(line.Options.has_value());
    QCOMPARE(line.Options->GedcomFile.value_or(QString()), QStringLiteral("world.ged"));
    QVERIFY(!ParseCommandLine({"sippora"}).Options->GedcomFile);
    const CommandLine missing = ParseCommandLine({"sippora", "--export-gedcom"});
    QVERIFY(!missing.Options.has_value());
    QCOMPARE(missing.ExitCode, ExitUsage);

    // AsksForGedcomExport works on a raw argument count and char array and needs no parsed command
    // line. It knows both the separate and the "=" form. An argument without the leading dashes,
    // placed after another option's value, does not count.
    const char* const separate[] = {"sippora", "--export-gedcom", "world.ged"};
    const char* const joined[] = {"sippora", "--export-gedcom=world.ged"};
    const char* const other[] = {"sippora", "--splash-ms", "5", "export-gedcom"};
    QVERIFY(AsksForGedcomExport(3, separate));
    QVERIFY(AsksForGedcomExport(2, joined));
    QVERIFY(!AsksForGedcomExport(4, other));
}

// No GUI application is created, since reading the command line needs none.
QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "ProgramOptionsTest.moc"
