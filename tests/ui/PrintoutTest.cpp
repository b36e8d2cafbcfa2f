// The printouts on paper: the painter's units, font and clipping, checked in
// PDF renderings against the core's layouts, and the print commands'
// questions.

#include "core/kinship/Kinship.h"
#include "core/printing/NornPrintout.h"
#include "core/printing/PrintPageSetup.h"
#include "core/printing/StatisticsPrintout.h"
#include "core/statistics/StatisticsListing.h"
#include "support/TestDialogs.h"
#include "ui/common/GameText.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/printing/NornPrintCommands.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/PrintTestDoubles.h"
#include "ui/support/SmallNornTables.h"

#include <cmath>
#include <memory>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace sippora;
using namespace sippora::norntables;
using namespace sippora::printtest;

namespace {

// Where a layout position lands on paper, given the test printer's margins.
constexpr double Tolerance = 0.5; // mm

// Layout positions are in tenths of a millimetre, measured from the printable area. For example, a
// left margin of 10 mm and x = 250 give 10 + 25 = 35 mm from the paper's edge.
struct PaperCheck {
    QMarginsF margins;

    double left(std::int32_t x) const { return margins.left() + x / 10.0; }
    double top(std::int32_t y) const { return margins.top() + y / 10.0; }
    // The paper is 297 mm high, and the printer's top and bottom margins are taken off.
    double printableHeight() const { return 297.0 - margins.top() - margins.bottom(); }

    // Every line of the layout that starts on the printable area is on its
    // page, its first word at the line's place; nothing else is on paper.
    void compare(const std::vector<PdfPage>& pdf, const PrintLayout& layout) const {
        // The PDF must have exactly as many pages as the layout, so a layout page never spills
        // onto a second sheet.
        QCOMPARE(pdf.size(), layout.size());
        for (std::size_t p = 0; p < layout.size(); ++p) {
            std::size_t expectedWords = 0;
            for (const PrintedLine& line : layout[p].Lines) {
                // Lines whose top lies at or below the printable height are expected to be missing
                // from paper, and their words are not counted.
                if (line.Y / 10.0 >= printableHeight()) {
                    continue;
                }
                // The game text is converted first, then split on spaces. The word counts add up
                // to the total this page must show.
                const QStringList words = FromGameText(line.Text).split(u' ', Qt::SkipEmptyParts);
                expectedWords += words.size();
                // An empty line has nothing to locate and adds no words.
                if (words.isEmpty()) {
                    continue;
                }
                // Searches the page for a word that is the line's first word and sits within
                // Tolerance of the line's place on both axes.
                const auto found = std::find_if(
                    pdf[p].words.begin(), pdf[p].words.end(), [&](const PdfWord& word) {
                        // A word running off the paper is read only up to its edge.
                        const bool whole =
                            word.text == words.first() || (words.first().startsWith(word.text) &&
                                                           word.right > pdf[p].widthMm - 1.0);
                        // A word counts as cut at the edge when it is a prefix of the expected
                        // word and its right side lies within 1 mm of the page width.
                        return whole && std::abs(word.left - left(line.X)) < Tolerance &&
                               std::abs(word.top - top(line.Y)) < Tolerance;
                    });
                QVERIFY2(found != pdf[p].words.end(),
                         qPrintable(QStringLiteral("page %1: \"%2\" not at %3, %4 mm")
                                        .arg(p + 1)
                                        .arg(words.first())
                                        .arg(left(line.X))
                                        .arg(top(line.Y))));
            }
            // The equal count means the paper shows no word beyond the layout's own.
            QCOMPARE(pdf[p].words.size(), expectedWords);
        }
    }
};

// Runs the pdffonts tool on the file, waits for it to end, and returns what it printed. The tests
// search that listing for a bold font.
QString PdfFonts(const QString& pdf) {
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    fonts.waitForFinished();
    return QString::fromUtf8(fonts.readAllStandardOutput());
}

// Collects each norn's name text in table order.
std::vector<std::string> Names(const NornData& data) {
    std::vector<std::string> names;
    for (const NornRecord& norn : data.NornTable) {
        names.emplace_back(data.text(norn.Name));
    }
    return names;
}

// The views point into the given strings, so those strings must outlive the views.
std::vector<std::string_view> Views(const std::vector<std::string>& entries) {
    return {entries.begin(), entries.end()};
}

// Members are built in declaration order. `data`, `listEntries`, `dialogs` and `printers` must
// come before the printer and the commands that take them. The lambdas capture `this` and read
// `listEntries` and `isGerman` at call time, so a test may change either after construction. For
// the same reason, the object must stay where it was built.
struct CommandsUnderTest {
    explicit CommandsUnderTest(NornData table, std::vector<std::string> entries)
        : data(std::move(table)), listEntries(std::move(entries)) {}

    NornData data;
    std::vector<std::string> listEntries;
    bool isGerman = true;
    testing::TestDialogs dialogs;
    PdfPrinterAccess printers;
    LayoutPrinter printer{printers, dialogs};
    NornPrintCommands commands{
        nullptr,
        dialogs,
        printer,
        {data, [this] { return Views(listEntries); }, [this] { return isGerman; }}};
};

} // namespace

class PrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void statisticsPageOnPaper();
    void listPagesOnPaper();
    void familiesOnPaper();

    void commandsAskFirst_data();
    void commandsAskFirst();
    void noPrinterIsReported();
    void longJobShowsProgressAndCancels();

private:
    // `init()` replaces this before each test. Replacing it removes the previous QTemporaryDir and
    // its folder, so every test writes its PDFs into a fresh, empty folder.
    std::unique_ptr<QTemporaryDir> folder_;
};

void PrintoutTest::initTestCase() {
    // Every paper check reads its words through pdftotext, so without it the whole case is skipped
    // rather than failed.
    if (!PdfToTextAvailable()) {
        QSKIP("pdftotext (poppler-utils) is needed to read the printouts");
    }
}

void PrintoutTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void PrintoutTest::statisticsPageOnPaper() {
    // 15 generations make 100 lines, more than the 64 that fit: the rest
    // is not printed, and no second page started.
    NornData data = CoupleLine(15);
    testing::TestDialogs dialogs;
    PdfPrinterAccess printers;
    const QString pdf = folder_->filePath("statistik.pdf");
    // The fake printer writes the job into this file, which the test then reads back.
    printers.outputFiles = {pdf};
    LayoutPrinter printer(printers, dialogs);
    StatisticsPage page({data, [] { return true; }, dialogs, printer});
    page.OutputStatistics(false, {});
    // This print path shows no dialog at all: no question, no error.
    QVERIFY(dialogs.shown().empty());

    const std::vector<PdfPage> paper = ReadPdfWords(pdf);
    // The expected layout is rebuilt from the core with the same data. The paper is therefore
    // checked against the core's layout, not against values worked out here.
    const PrintLayout layout = LayoutStatistics(BuildStatisticsListing(
        ComputeStatistics(data, data.MaxGeneration, Kinship(data.NornTable).inbreeding()),
        data.NornCount(), data.MaxGeneration, true, LocaleDecimalSeparator()));
    const PaperCheck check{printers.marginsMm};
    check.compare(paper, layout);
    // Of the two headings checked, one lies past the printable area and must be gone, and an
    // earlier one must be on the first page.
    QVERIFY(!paper.front().find("Kinderlose"));
    QVERIFY(paper.front().find("M\u00FCtter:"));

    // "Courier New" metrics: a 4.0 mm cell, 0.6 em (2.12 mm) per character.
    const PdfWord* heading = paper.front().find("Generation:");
    QVERIFY(heading);
    // The cell is 4.0 mm high. "Generation:" has 11 characters, so its width divided by 11 should
    // be 2.12 mm (11 × 2.12 = 23.32 mm in all).
    QVERIFY(std::abs(heading->bottom - heading->top - 4.0) < 0.1);
    QVERIFY(std::abs((heading->right - heading->left) / 11 - 2.12) < 0.05);
    // The statistics use no bold font, while the norn list does.
    QVERIFY(!PdfFonts(pdf).contains("Bold"));
}

void PrintoutTest::listPagesOnPaper() {
    // 200 norns: rows of three from line 2, page 2 from line 1 without a
    // heading. The list goes in the order given; a long name in column 3
    // runs past the page edge on its line and is cut there, not wrapped.
    NornData data = CoupleLine(100);
    std::vector<std::string> entries = Names(data);
    // Reversing the entries makes the list order differ from table order, so a list printed in the
    // order given starts with "Vater100" and "Mutter100".
    std::reverse(entries.begin(), entries.end());
    entries[2] = std::string(50, 'W');
    CommandsUnderTest t(std::move(data), entries);
    // The question comes in English, yet the list heading below is checked in German.
    t.isGerman = false;
    const QString pdf = folder_->filePath("liste.pdf");
    t.printers.outputFiles = {pdf};
    // The fake dialog answers the one question with yes.
    t.dialogs.questionAnswers = {true};
    t.commands.Liste1Click();
    QCOMPARE(t.dialogs.texts("question"), QStringList{"Print list of norns?"});
    QVERIFY(t.dialogs.texts("error").isEmpty());

    const std::vector<PdfPage> paper = ReadPdfWords(pdf);
    const PrintLayout layout = PrintNornList(200, Views(entries));
    QCOMPARE(layout.size(), std::size_t(2));
    const PaperCheck check{t.printers.marginsMm};
    check.compare(paper, layout);

    const PdfPage& first = paper.front();
    // The heading sits one line pitch down, and the first row of names one pitch further.
    QCOMPARE(first.wordsAt(check.top(PrintLinePitch), Tolerance),
             QStringList({"LISTE", "ALLER", "200", "NORNS:"}));
    const double secondLine = check.top(2 * PrintLinePitch);
    QCOMPARE(first.wordsAt(secondLine, Tolerance).mid(0, 2),
             QStringList({"Vater100", "Mutter100"}));
    const auto longName = std::find_if(first.words.begin(), first.words.end(),
                                       [](const PdfWord& word) { return word.text[0] == u'W'; });
    QVERIFY(longName != first.words.end());
    // A name cut at the page edge shows fewer than its 50 letters. It still sits on its own line
    // at column 3, so it was neither wrapped nor moved.
    QVERIFY(longName->text.size() < 50);
    QVERIFY(std::abs(longName->top - secondLine) < Tolerance);
    QVERIFY(std::abs(longName->left - check.left(PrintColumn3)) < Tolerance);
    QVERIFY(PdfFonts(pdf).contains("Bold"));
}

void PrintoutTest::familiesOnPaper() {
    CommandsUnderTest t(SmallFamily(), {});
    // Filled in after construction; the list lambda reads it only when the command runs.
    t.listEntries = Names(t.data);
    const QString pdf = folder_->filePath("beides.pdf");
    t.printers.outputFiles = {pdf};
    t.dialogs.questionAnswers = {true};
    t.commands.Beides1Click();
    const PaperCheck check{t.printers.marginsMm};
    check.compare(ReadPdfWords(pdf), PrintListAndFamilies(t.data, Views(t.listEntries)));
}

void PrintoutTest::commandsAskFirst_data() {
    QTest::addColumn<int>("command"); // 0 list, 1 families, 2 both
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("firstWord");

    // An empty first word marks a cancelled row: no file is written, so no words are read.
    // Families print in German even after an English question.
    QTest::newRow("list, German, OK") << 0 << true << true << "Liste der Norns drucken?"
                                      << "LISTE";
    QTest::newRow("list, English, Cancel")
        << 0 << false << false << "Print list of norns?" << QString();
    QTest::newRow("families, German, Cancel")
        << 1 << true << false << "Norn-Familien drucken?" << QString();
    QTest::newRow("families, English, OK: printed in German")
        << 1 << false << true << "Print nornfamilies?"
        << "NORN-FAMILIEN:";
    QTest::newRow("both, German, OK") << 2 << true << true << "Nornliste und Norn-Familien drucken?"
                                      << "LISTE";
    QTest::newRow("both, English, Cancel")
        << 2 << false << false << "Print nornlist and nornfamilies?" << QString();
}

void PrintoutTest::commandsAskFirst() {
    QFETCH(int, command);
    QFETCH(bool, isGerman);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, firstWord);
    CommandsUnderTest t(SmallFamily(), {"Kind1", "Mama", "Papa", "Kind2"});
    t.isGerman = isGerman;
    const QString pdf = folder_->filePath("druck.pdf");
    t.printers.outputFiles = {pdf};
    t.dialogs.questionAnswers = {answer};

    switch (command) {
    case 0:
        t.commands.Liste1Click();
        break;
    case 1:
        t.commands.Familien1Click();
        break;
    // `default` handles 2, the command that prints both.
    default:
        t.commands.Beides1Click();
    }
    QCOMPARE(t.dialogs.texts("question"), QStringList{question});
    // The printer is handed out once after OK and not at all after Cancel, and the file exists
    // only in the first case.
    QCOMPARE(t.printers.handedOut, answer ? 1 : 0);
    QCOMPARE(QFile::exists(pdf), answer);
    if (answer) {
        const std::vector<PdfPage> paper = ReadPdfWords(pdf);
        QVERIFY(!paper.empty() && !paper.front().words.empty());
        QCOMPARE(paper.front().words.front().text, firstWord);
        // Every printout that holds families shows "Mutter:"; the list alone is exempt.
        QVERIFY(paper.front().find("Mutter:") || command == 0);
    }
}

void PrintoutTest::noPrinterIsReported() {
    CommandsUnderTest t(SmallFamily(), {"Mama"});
    t.isGerman = false;
    // With no printer installed, the command still asks first and then reports the error in the
    // chosen language.
    t.printers.installed = false;
    t.dialogs.questionAnswers = {true};
    t.commands.Familien1Click();
    QCOMPARE(t.dialogs.texts("error"), QStringList{"No printer is installed!"});
    // The last dialog shown, the error, comes without a wait cursor.
    QVERIFY(!t.dialogs.shown().back().waitCursor);
}

void PrintoutTest::longJobShowsProgressAndCancels() {
    // 100 couples print their families on several pages; the bar counts the
    // families laid out and names the page coming next.
    CommandsUnderTest t(CoupleLine(100), {});
    const QString pdf = folder_->filePath("familien.pdf");
    t.printers.outputFiles = {pdf};
    t.dialogs.questionAnswers = {true};
    t.commands.Familien1Click();
    // The page count comes from the core. More than 3 pages keeps step index 1 and a cancel at
    // step 2 inside the job.
    const std::size_t pages = PrintNornFamilies(t.data).size();
    QVERIFY(pages > 3);
    QCOMPARE(ReadPdfWords(pdf).size(), pages);
    // `isGerman` is still at its default of true here, so the bar's cancel button is German.
    QCOMPARE(t.dialogs.progressCancelTexts, QStringList{"Abbrechen"});
    // One progress step per page. Step i names page i + 2, so step 1 names page 3.
    QCOMPARE(t.dialogs.progressSteps.size(), pages);
    QCOMPARE(t.dialogs.progressSteps[1].label, QStringLiteral("Drucke Seite 3 …"));
    for (std::size_t i = 0; i < pages; ++i) {
        // Each step's total is the number of norns. The done count never falls and ends at that
        // total.
        QCOMPARE(t.dialogs.progressSteps[i].total, t.data.NornTable.size());
        QVERIFY(i == 0 || t.dialogs.progressSteps[i].done >= t.dialogs.progressSteps[i - 1].done);
    }
    QCOMPARE(t.dialogs.progressSteps.back().done, t.data.NornTable.size());

    // Cancelled after the second page: the job is aborted, nothing more is
    // laid out and no error is reported.
    t.isGerman = false;
    t.dialogs.progressSteps.clear();
    // Cancelling at the second step leaves exactly two steps recorded.
    t.dialogs.cancelAtStep = 2;
    t.dialogs.questionAnswers = {true};
    // The second job needs a file of its own after the first one's.
    t.printers.outputFiles.append(folder_->filePath("abgebrochen.pdf"));
    t.commands.Familien1Click();
    QCOMPARE(t.dialogs.progressSteps.size(), std::size_t(2));
    QCOMPARE(t.dialogs.progressSteps[0].label, QStringLiteral("Printing page 2 …"));
    QCOMPARE(t.dialogs.progressCancelTexts.last(), QStringLiteral("Cancel"));
    QVERIFY(t.dialogs.texts("error").isEmpty());
}

QTEST_MAIN(PrintoutTest)
#include "PrintoutTest.moc"
