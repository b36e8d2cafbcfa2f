// The GEDCOM export from the menu command and from the command line: the
// save dialog, the file written whole, and what the player or the script is
// told on each way out.

#include "core/data/RegisterReader.h"
#include "support/TestDialogs.h"
#include "ui/app/GedcomCommandLine.h"
#include "ui/app/StartSequence.h"
#include "ui/gedcom/GedcomExportCommand.h"
#include "ui/support/MainWindowFixture.h"
#include "ui/support/SmallNornTables.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace sippora;
using mainwindowtest::InstallationOf;
using mainwindowtest::TestNorn;
using testing::TestDialogs;

namespace {

// Each entry gives name, moniker, mother and father. Kid's parents are Mum and Dad. Mum's and
// Dad's parents are not in the register, which the export writes as 4 extra people with a note.
// That gives 3 + 4 = 7 people and 3 families.
const std::vector<TestNorn> Family = {
    {"Mum", "00000001", "316d756d", "31646164"},
    {"Dad", "00000002", "326d756d", "32646164"},
    {"Kid", "00000003", "00000001", "00000002"},
};

NornData ReadFamily() {
    // Builds a fake installation around the three entries and reads its register the way the
    // program does.
    FakeGameFiles files = InstallationOf(Family);
    NornData data;
    ReadRegister(files, data);
    return data;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // An unreadable file yields an empty array, so the content checks below fail instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class GedcomExportTest : public QObject {
    Q_OBJECT

private slots:
    void commandWritesTheFileAndSaysSo_data();
    void commandWritesTheFileAndSaysSo();
    void commandCancelledOrWithoutNameWritesNothing();
    void commandThatCannotWriteKeepsTheFormerFile();
    void commandLine_data();
    void commandLine();
    void mainWindowMenuOpensTheSaveDialog();
};

void GedcomExportTest::commandWritesTheFileAndSaysSo_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("told");
    // An answer without a suffix gets ".ged" appended. An answer that already has its own suffix
    // is kept as typed.
    QTest::newRow("German, suffix added") << true << "world"
                                          << "world.ged"
                                          << "world.ged wurde gespeichert: 7 Personen, 3 Familien";
    QTest::newRow("English, own suffix") << false << "world.gedcom"
                                         << "world.gedcom"
                                         << "world.gedcom was saved: 7 people, 3 families";
}

void GedcomExportTest::commandWritesTheFileAndSaysSo() {
    QFETCH(bool, isGerman);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QString, told);
    QTemporaryDir folder;
    testing::TestDialogs dialogs;
    // The fake save dialog returns this path as the player's choice.
    dialogs.saveAnswers = {folder.filePath(answer)};
    // No parent window is given, and the register is read fresh for each row.
    GedcomExportCommand(dialogs).run(nullptr, ReadFamily(), isGerman);

    QCOMPARE(dialogs.texts("save"), QStringList{"GEDCOM (*.ged)"});
    QCOMPARE(dialogs.shown().at(0).initialText, QStringLiteral("ged"));
    const QByteArray file = Contents(folder.filePath(written));
    QVERIFY(file.startsWith("0 HEAD\n"));
    QVERIFY(file.contains("\n1 CHAR UTF-8\n"));
    QVERIFY(file.endsWith("\n0 TRLR\n"));
    // Kid's parents, and for the parents' own the egg genomes.
    QVERIFY(file.contains("0 @F3@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"));
    // The note marks the parents that appear only as references in the register.
    QVERIFY(file.contains(isGerman ? "1 NOTE Ohne Eintrag im Register" : "1 NOTE No entry"));
    QCOMPARE(dialogs.texts("information").size(), 1);
    QVERIFY2(dialogs.texts("information")[0].contains(told),
             qPrintable(dialogs.texts("information")[0]));
    // The closing message must come after the wait cursor has been released.
    QVERIFY(dialogs.shown().back().waitCursor == false);
    // Only the target file remains in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

void GedcomExportTest::commandCancelledOrWithoutNameWritesNothing() {
    QTemporaryDir folder;
    testing::TestDialogs dialogs;
    // The first answer stands for a cancelled dialog, the second for a confirmed empty name.
    dialogs.saveAnswers = {std::nullopt, QStringLiteral("")};
    const NornData data = ReadFamily();
    GedcomExportCommand(dialogs).run(nullptr, data, true);
    // Cancelling is silent: no message of any kind is shown.
    QVERIFY(dialogs.messages().empty());
    GedcomExportCommand(dialogs).run(nullptr, data, true);
    QCOMPARE(dialogs.texts("information"), QStringList{"Bitte geben Sie einen Dateinamen ein!"});
    // Neither run writes a file.
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A file that cannot be written is reported with the reason, and leaves what
// stood there before: a missing folder, and a folder in the file's place.
void GedcomExportTest::commandThatCannotWriteKeepsTheFormerFile() {
    QTemporaryDir folder;
    // A directory takes the target's name, so writing there must fail.
    QVERIFY(QDir(folder.path()).mkdir("taken.ged"));
    testing::TestDialogs dialogs;
    dialogs.saveAnswers = {folder.filePath("missing/world.ged"), folder.filePath("taken.ged")};
    const NornData data = ReadFamily();
    GedcomExportCommand(dialogs).run(nullptr, data, false);
    GedcomExportCommand(dialogs).run(nullptr, data, false);
    const QStringList errors = dialogs.texts("error");
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].startsWith("The GEDCOM file could not be saved as " +
                                  QDir::toNativeSeparators(folder.filePath("missing/world.ged")) +
                                  ": "),
             qPrintable(errors[0]));
    // Some text must follow the ": ", so the system's reason is not left out.
    QVERIFY2(errors[0].size() > errors[0].indexOf(": ") + 2, "the reason is given");
    // The directory is neither replaced nor removed, and nothing else appears beside it.
    QVERIFY(QFileInfo(folder.filePath("taken.ged")).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"taken.ged"});
}

void GedcomExportTest::commandLine_data() {
    // Each keyword picks a change made to the fake installation in commandLine.
    QTest::addColumn<QString>("installation"); // good, no key, no register, ends early
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<bool>("german");
    QTest::newRow("written") << "good"
                             << "world.ged" << 0
                             << "world.ged wurde gespeichert: 7 Personen, 3 Familien."
                             << "" << true;
    QTest::newRow("in English") << "good"
                                << "world.ged" << 0 << "world.ged was saved: 7 people, 3 families."
                                << "" << false;
    QTest::newRow("no game") << "no key"
                             << "world.ged" << int(ExitStartFailed) << ""
                             << "Creatures wurde nicht gefunden!!!" << true;
    QTest::newRow("no register") << "no register"
                                 << "world.ged" << int(ExitStartFailed) << ""
                                 << "Fehler beim Öffnen der Datei Nr.1!!!" << true;
    // The truncated register still exports with exit code 0, with one person and one family fewer
    // than in full. The early end is reported on the error stream.
    QTest::newRow("register ends early, complete entries written")
        << "ends early"
        << "world.ged" << 0 << "wurde gespeichert: 6 Personen, 2 Familien."
        << "Die Datei The Register endet vorzeitig" << true;
    QTest::newRow("not written") << "good"
                                 << "missing/world.ged" << ExitGedcomNotSaved << ""
                                 << "Die GEDCOM-Datei konnte nicht als " << true;
}

void GedcomExportTest::commandLine() {
    QFETCH(QString, installation);
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, german);
    FakeGameFiles files = InstallationOf(Family);
    const std::string registerPath = std::string(mainwindowtest::MainDirectory) + "The Register";
    if (installation == "no key") {
        files.KeyExists = false;
    } else if (installation == "no register") {
        files.Files.erase(registerPath);
    } else if (installation == "ends early") {
        // Cuts the last 60 bytes, so the register ends inside its final entry.
        files.Files[registerPath].resize(files.Files[registerPath].size() - 60);
    }
    QTemporaryDir folder;
    QString outText;
    QString errText;
    QTextStream outStream(&outText);
    QTextStream errStream(&errText);
    QCOMPARE(
        ExportGedcomFromCommandLine(files, folder.filePath(target), german, outStream, errStream),
        exitCode);
    // QTextStream buffers, so both streams are flushed before their strings are read.
    outStream.flush();
    errStream.flush();
    // An empty expectation means the stream must stay completely empty, not just miss some text.
    QVERIFY2(out.isEmpty() ? outText.isEmpty() : outText.contains(out), qPrintable(outText));
    QVERIFY2(err.isEmpty() ? errText.isEmpty() : errText.contains(err), qPrintable(errText));
    // A file exists only on success. Every failure leaves the target missing.
    QCOMPARE(QFileInfo::exists(folder.filePath(target)), exitCode == 0);
}

void GedcomExportTest::mainWindowMenuOpensTheSaveDialog() {
    mainwindowtest::MainWindowFixture f(Family);
    auto* command = f.form().findChild<QAction*>("Gedcom1");
    QVERIFY(command != nullptr);
    auto* menu = f.form().findChild<QMenu*>("Exportieren1");
    QVERIFY(menu != nullptr && menu->actions().contains(command));
    // Cancels the dialog, so the test only checks that the menu item opens it.
    f.dialogs.saveAnswers = {std::nullopt};
    command->trigger();
    // The save filter must be the only dialog text, with no message afterwards.
    QCOMPARE(f.dialogs.texts(), QStringList{"GEDCOM (*.ged)"});
}

QTEST_MAIN(GedcomExportTest)
#include "GedcomExportTest.moc"
