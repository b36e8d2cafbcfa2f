// The statistics as a text file and on the printer: the file's bytes, the
// file name, failures to write, and the question before printing.

#include "core/statistics/StatisticsListing.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/SmallNornTables.h"
#include "ui/support/StatisticsPageFixture.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace sippora;
using namespace sippora::norntables;

namespace {

// Reads the whole file; a file that cannot be opened gives empty bytes, so a missing output fails
// the following startsWith or comparison instead of stopping the run.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test drives the statistics page through PageUnderTest, whose dialog and printer records
// supply the user's answers and capture what was shown; rows that leave isGerman unset expect
// German texts, so the page starts in German.
class StatisticsOutputTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh, empty folder for every test.
    void init() {
        // Assigning a new directory deletes the previous one, which removes it with its files, so
        // nothing from one test reaches the next; isValid fails the test when the directory could
        // not be made.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }
    // writesTheListingInWindows1252 changes the default locale per row; restoring it keeps later
    // tests from formatting numbers with the last row's separator.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void writesTheListingInWindows1252_data();
    void writesTheListingInWindows1252();
    void replacesAnExistingFileWhole();
    void cutsTheNameTo255Characters();
    void cancelWritesNothing();
    void reportsAFileThatCannotBeWritten_data();
    void reportsAFileThatCannotBeWritten();

    void asksBeforePrinting_data();
    void asksBeforePrinting();
    void reportsAMissingOrRefusingPrinter();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// Each row gives the interface language, the default locale, the bytes the file must open with and
// bytes it must contain somewhere; the expected texts use CR LF line ends and single-byte escapes
// for the non-ASCII letters.
void StatisticsOutputTest::writesTheListingInWindows1252_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QLocale::Language>("locale");
    QTest::addColumn<QByteArray>("beginning");
    QTest::addColumn<QByteArray>("within");

    QTest::newRow("German, decimal comma")
        << true << QLocale::German
        << QByteArray("Norns je Generation:\r\n1.gen:   2 von 4 Norns (50,00%)\r\n"
                      "2.gen:   2 von 4 Norns (50,00%)\r\n   \r\nFamilienstand:\r\n"
                      "M\xFCtter:    1 von 4 Norns (25,00%)\r\nV\xE4ter:     1 von 4")
        << QByteArray("\r\nweibl-1Partner: 1 von 2 Norns mit Partner (50,00%) (von 4: 25,00%)\r\n"
                      "weibl-mehr P:   0 von 2 Norns mit Partner (0,00%) (von 4: 0,00%)\r\n"
                      "m\xE4nnl-1Partner: ");
    QTest::newRow("English, decimal point")
        << false << QLocale::English
        << QByteArray("Norns per generation:\r\n1.gen:   2 of 4 Norns (50.00%)\r\n")
        << QByteArray("\r\nmale-1partner:   1 of 2 Norns with partner (50.00%) (of 4: 25.00%)\r\n");
    // The separator follows the locale, the words the interface language.
    QTest::newRow("English words, German locale")
        << false << QLocale::German
        << QByteArray("Norns per generation:\r\n1.gen:   2 of 4 Norns (50,00%)\r\n")
        << QByteArray("\r\n2.gen:   2 of 2 singles (100,00%) (of 4: 50,00%)\r\n");
}

void StatisticsOutputTest::writesTheListingInWindows1252() {
    QFETCH(bool, isGerman);
    QFETCH(QLocale::Language, locale);
    QFETCH(QByteArray, beginning);
    QFETCH(QByteArray, within);
    // Set before the page writes, since the decimal separator comes from the default locale:
    // 50,00% under German, 50.00% under English, whatever the interface language.
    QLocale::setDefault(QLocale(locale));

    PageUnderTest t(SmallFamily());
    t.isGerman = isGerman;
    const QString path = folder_->filePath("statistik.txt");
    // The save dialog's first answer is this path, so SpeichernClick writes there without a real
    // dialog.
    t.dialogs.saveAnswers = {path};
    t.page.SpeichernClick();

    // One save dialog was asked, with the single filter "*.txt (*.txt)" and "txt" as its initial
    // text.
    QCOMPARE(t.dialogs.texts("save"), QStringList{"*.txt (*.txt)"});
    QCOMPARE(t.dialogs.shown().at(0).initialText, QStringLiteral("txt"));
    // A successful write reports nothing to the user.
    QVERIFY(t.dialogs.messages().empty());
    const QByteArray bytes = ReadAll(path);
    // On failure the first 200 bytes are printed to show where the text differs.
    QVERIFY2(bytes.startsWith(beginning), bytes.left(200).constData());
    QVERIFY2(bytes.contains(within), bytes.constData());
    // 25 + 5 * MaxGeneration lines, each ended by CR LF, no lone LF.
    QCOMPARE(bytes.count("\r\n"), 35);
    // Each CR LF pair holds one LF, so 35 of both means every LF belongs to a pair.
    QCOMPARE(bytes.count('\n'), 35);
    // The file closes with a line ending in " Norns)" and its CR LF, with no blank line after it.
    QVERIFY(bytes.endsWith(" Norns)\r\n"));
    // Written from the listing as it stands, nothing added.
    const NornStatistics counts = ComputeStatistics(t.data, t.data.MaxGeneration);
    // Builds the expected bytes from the same data: 4 and 2 are the totals the expected rows print
    // ("of 4", "of 2 Norns with partner"), and the separator is picked from the row's locale as
    // the page picks it.
    const std::string expected = StatisticsFileBytes(
        BuildStatisticsListing(counts, 4, 2, isGerman, locale == QLocale::German ? ',' : '.'));
    QCOMPARE(bytes, QByteArray::fromStdString(expected));
}

// The old file is far longer than the listing, so any 'x' left over would show the file was
// written over in place without being truncated.
void StatisticsOutputTest::replacesAnExistingFileWhole() {
    const QString path = folder_->filePath("alt.txt");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    PageUnderTest t(SmallFamily());
    t.dialogs.saveAnswers = {path};
    t.page.SpeichernClick();
    const QByteArray bytes = ReadAll(path);
    // isGerman is not set here, hence the German heading.
    QVERIFY(bytes.startsWith("Norns je Generation:\r\n"));
    QVERIFY(!bytes.contains('x'));
    // Only alt.txt remains: no backup copy or temporary file is left beside it.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"alt.txt"});
}

void StatisticsOutputTest::cutsTheNameTo255Characters() {
    const QString folder = folder_->path() + "/";
    // The full path is 300 characters: the folder, a slash, then n's. Only its first 255
    // characters are used, so with a 40-character folder path the folder part is 41 characters and
    // the file is named by 214 n's. Needs a temporary folder path well under 255 characters.
    const QString full = folder + QString(300 - folder.size(), u'n');
    PageUnderTest t(SmallFamily());
    t.dialogs.saveAnswers = {full};
    t.page.SpeichernClick();

    // Cutting the name shows no message; the untruncated name never exists, the cut one holds the
    // listing.
    QVERIFY(t.dialogs.messages().empty());
    QVERIFY(!QFile::exists(full));
    QVERIFY(QFile::exists(full.left(255)));
    QVERIFY(ReadAll(full.left(255)).startsWith("Norns je Generation:"));
}

void StatisticsOutputTest::cancelWritesNothing() {
    PageUnderTest t(SmallFamily());
    // std::nullopt answers the save dialog with Cancel.
    t.dialogs.saveAnswers = {std::nullopt};
    t.page.SpeichernClick();
    // The dialog is still asked once; cancelling writes no file and shows no message, as the empty
    // fresh folder proves.
    QCOMPARE(t.dialogs.texts("save").size(), 1);
    QVERIFY(t.dialogs.messages().empty());
    QVERIFY(QDir(folder_->path()).isEmpty());
}

// Three ways to fail inside the test folder, all set up by the test: a missing subfolder "weg", a
// path through the empty file "datei", and the name of the directory "ordner". Each row gives how
// the message begins and the reason it ends with.
void StatisticsOutputTest::reportsAFileThatCannotBeWritten_data() {
    QTest::addColumn<QString>("name"); // relative to the test folder
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reason"); // in the program's language, whatever the system's

    QTest::newRow("folder gone") << "weg/statistik.txt" << true
                                 << "Die Statistiken konnten nicht als "
                                 << ": Datei oder Verzeichnis nicht gefunden";
    QTest::newRow("folder gone, in English")
        << "weg/statistik.txt" << false << "The statistics could not be saved as "
        << ": No such file or directory";
    QTest::newRow("a file where the folder should be")
        << "datei/statistik.txt" << false << "The statistics could not be saved as "
        << ": Not a directory";
    QTest::newRow("name of a folder") << "ordner" << true << "Die Statistiken konnten nicht als "
                                      << ": Ist ein Verzeichnis";
}

void StatisticsOutputTest::reportsAFileThatCannotBeWritten() {
    QFETCH(QString, name);
    QFETCH(bool, isGerman);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QDir folder(folder_->path());
    // Makes the directory and the empty file the rows aim at; "weg" is never made.
    QVERIFY(folder.mkdir("ordner"));
    {
        QFile blocker(folder.filePath("datei"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // Snapshot of the folder's entries, to show afterwards that the failed save added none.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    PageUnderTest t(SmallFamily());
    t.isGerman = isGerman;
    t.dialogs.saveAnswers = {folder.filePath(name)};
    t.page.SpeichernClick();

    // Exactly one error box for one failed save.
    QCOMPARE(t.dialogs.texts("error").size(), 1);
    const QString shown = t.dialogs.texts("error").first();
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    // The message shows the path with the platform's native separators, so the expected path is
    // converted the same way.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(folder.filePath(name))), qPrintable(shown));
    QVERIFY2(shown.endsWith(reason), qPrintable(shown));
    // Nothing written, no temporary file left behind.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The directory and the blocking file stay untouched: nothing inside ordner, and datei still
    // holds 0 bytes.
    QVERIFY(QDir(folder.filePath("ordner")).isEmpty());
    QCOMPARE(QFileInfo(folder.filePath("datei")).size(), 0);
}

// All four pairs of language and answer; the question text depends only on the language.
void StatisticsOutputTest::asksBeforePrinting_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");

    QTest::newRow("German, OK") << true << true << "Statistiken drucken?";
    QTest::newRow("German, Cancel") << true << false << "Statistiken drucken?";
    QTest::newRow("English, OK") << false << true << "Print statistics?";
    QTest::newRow("English, Cancel") << false << false << "Print statistics?";
}

void StatisticsOutputTest::asksBeforePrinting() {
    QFETCH(bool, isGerman);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    PageUnderTest t(SmallFamily());
    t.isGerman = isGerman;
    const QString pdf = folder_->filePath("statistik.pdf");
    // Printing goes to this PDF file, which exists afterwards only when the question was answered
    // with OK.
    t.printers.outputFiles = {pdf};
    t.dialogs.questionAnswers = {answer};

    t.page.DruckenClick();
    QCOMPARE(t.dialogs.texts("question"), QStringList{question});
    // handedOut counts printers given to the page: one after OK, none after Cancel, so Cancel
    // stops before a printer is asked for.
    QCOMPARE(t.printers.handedOut, answer ? 1 : 0);
    QCOMPARE(QFile::exists(pdf), answer);
    QVERIFY(t.dialogs.texts("error").isEmpty());
    // Printing draws nothing (the chart is not even made).
    QVERIFY(t.page.Chart == nullptr);
}

// isGerman is left as PageUnderTest sets it, hence the German no-printer message after the
// question is confirmed.
void StatisticsOutputTest::reportsAMissingOrRefusingPrinter() {
    PageUnderTest none(SmallFamily());
    none.printers.installed = false;
    none.dialogs.questionAnswers = {true};
    none.page.DruckenClick();
    QCOMPARE(none.dialogs.texts("error"), QStringList{"Es ist kein Drucker eingerichtet!"});

    // A job the printer does not take (here: its output cannot be opened).
    PageUnderTest refusing(SmallFamily());
    refusing.isGerman = false;
    // The folder weg does not exist in the fresh test folder, so the PDF cannot be opened and the
    // painter fails to begin.
    refusing.printers.outputFiles = {folder_->filePath("weg/statistik.pdf")};
    refusing.dialogs.questionAnswers = {true};
    // QTest fails the test if this warning is not emitted, so the line also checks that the
    // painter really failed.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    refusing.page.DruckenClick();
    // The message names the printer statistik.pdf.
    QCOMPARE(refusing.dialogs.texts("error"),
             QStringList{"The printer statistik.pdf refused the print job!"});
    // The last dialog shown, the error, comes without the wait cursor.
    QVERIFY(!refusing.dialogs.shown().back().waitCursor);
    // No partial PDF is left behind.
    QVERIFY(!QFile::exists(folder_->filePath("weg/statistik.pdf")));
}

QTEST_MAIN(StatisticsOutputTest)
#include "StatisticsOutputTest.moc"
