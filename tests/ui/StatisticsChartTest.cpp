// The statistics chart: the chart value the page makes for each statistic,
// and what the Qt chart then holds.

#include "support/TestDialogs.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/statistics/StatisticDrawing.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/ChartContents.h"
#include "ui/support/PrintTestDoubles.h"
#include "ui/support/SmallNornTables.h"
#include "ui/support/StatisticsPageFixture.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using namespace sippora;
using namespace sippora::norntables;

Q_DECLARE_METATYPE(sippora::StatisticChart)

namespace {

// Every field a different number, so a value taken from the wrong field or
// put on the wrong bar shows.
NornStatistics DistinctStatistics() {
    NornStatistics s;
    s.GenerationTotal = {11, 12, 13};
    s.MothersInGeneration = {21, 22, 23};
    s.FathersInGeneration = {31, 32, 33};
    s.SinglesInGeneration = {41, 42, 43};
    s.MotherTotal = 51;
    s.FatherTotal = 52;
    s.SingleTotal = 53;
    s.MothersOnePartner = 1;
    s.MothersMorePartners = 2;
    s.FathersOnePartner = 4;
    s.FathersMorePartners = 8;
    s.PartneredTotal = 15;
    return s;
}

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);

// One bar per generation, labelled "1.gen", "2.gen", ...
StatisticChart PerGeneration(const QList<double>& values, const QString& legend,
                             const QColor& colour) {
    StatisticChart chart{{}, legend, colour};
    for (int i = 0; i < values.size(); ++i) {
        chart.Bars.push_back({QStringLiteral("%1.gen").arg(i + 1), values[i]});
    }
    return chart;
}

// The category statistics: green bars with the legend "Norns".
StatisticChart Categories(const QList<double>& values, const QStringList& labels) {
    StatisticChart chart{{}, QStringLiteral("Norns"), Green};
    for (int i = 0; i < values.size(); ++i) {
        chart.Bars.push_back({labels[i], values[i]});
    }
    return chart;
}

} // namespace

class StatisticsChartTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEachStatistic_data();
    void drawsEachStatistic();
    void ignoresAnIndexOutsideTheStatistics();

    void enteringThePageDrawsTheFirstStatistic();
    void anotherStatisticReplacesAllPoints();
    void noSelectionLeavesTheChartAlone();
    void languageSwitchRedrawsKeepingTheSelection();
    void meanInbreedingIsDrawnListedAndPrinted();

    void qtChartShowsTheLastDataOnly();
    void qtChartShowsTheValueItIsGiven();
    void qtChartStandsManyLabelsUpright();
    void qtChartShowsFractionalPercentages();
    void pageControlsHaveTheirNamesAndEntries();
};

void StatisticsChartTest::drawsEachStatistic_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<StatisticChart>("chart");

    QTest::newRow("0 norns per generation")
        << 0 << true << PerGeneration({11, 12, 13}, "Norns", Green);
    QTest::newRow("1 marital status, German")
        << 1 << true << Categories({51, 52, 53}, {"Mütter", "Väter", "Singles"});
    QTest::newRow("1 marital status, English")
        << 1 << false << Categories({51, 52, 53}, {"Mothers", "Fathers", "Singles"});
    QTest::newRow("2 status, German")
        << 2 << true << Categories({20 - 15, 1 + 4, 2 + 8}, {"Single", "1Partner", "mehr P"});
    QTest::newRow("2 status, English")
        << 2 << false << Categories({5, 5, 10}, {"Single", "1Partner", "more P"});
    QTest::newRow("3 partners, German")
        << 3 << true << Categories({1, 2, 4, 8}, {"w1P", "w-m", "m1P", "m-m"});
    QTest::newRow("3 partners, English")
        << 3 << false << Categories({1, 2, 4, 8}, {"f1P", "f-m", "m1P", "m-m"});
    QTest::newRow("4 mothers, German") << 4 << true << PerGeneration({21, 22, 23}, "Mütter", Red);
    QTest::newRow("4 mothers, English")
        << 4 << false << PerGeneration({21, 22, 23}, "Mothers", Red);
    QTest::newRow("5 fathers, German") << 5 << true << PerGeneration({31, 32, 33}, "Väter", Blue);
    QTest::newRow("5 fathers, English")
        << 5 << false << PerGeneration({31, 32, 33}, "Fathers", Blue);
    QTest::newRow("6 childless") << 6 << false << PerGeneration({41, 42, 43}, "Singles", Green);
}

void StatisticsChartTest::drawsEachStatistic() {
    QFETCH(int, index);
    QFETCH(bool, isGerman);
    QFETCH(StatisticChart, chart);
    const std::optional<StatisticChart> drawn =
        DrawStatistic(index, DistinctStatistics(), 20, 3, isGerman);
    QVERIFY(drawn);
    QCOMPARE(*drawn, chart);
}

void StatisticsChartTest::ignoresAnIndexOutsideTheStatistics() {
    for (const int index : {-1, 8, 100}) {
        QVERIFY(!DrawStatistic(index, DistinctStatistics(), 20, 3, true));
    }
}

void StatisticsChartTest::enteringThePageDrawsTheFirstStatistic() {
    PageUnderTest t(SmallFamily());
    t.page.Combo->setCurrentIndex(4);
    t.page.ComboChange();
    QCOMPARE(t.shown().Legend, QStringLiteral("Mütter"));

    t.page.EnterPage();
    QCOMPARE(t.page.Combo->currentIndex(), 0);
    QCOMPARE(t.page.Combo->currentText(), QStringLiteral("Norns/Gen"));
    QCOMPARE(t.shown(), PerGeneration({2, 2}, "Norns", Green));

    // One generation only: a single bar 1.gen.
    PageUnderTest one(CoupleLine(1));
    one.page.EnterPage();
    QCOMPARE(one.shown(), PerGeneration({2}, "Norns", Green));
}

void StatisticsChartTest::anotherStatisticReplacesAllPoints() {
    PageUnderTest t(CoupleLine(6));
    t.page.EnterPage();
    QCOMPARE(t.shown().Bars.size(), std::size_t(6));

    // The table changes (the first mother now has a child by a second
    // father): a drawing before the window tells the page keeps the counts
    // it made, the one after counts afresh, in English now.
    AddNorn(t.data, StatisticsNorn("Zweitkind", "Z", 2, "M1", "X"));
    LinkAsRead(t.data);
    t.page.Combo->setCurrentIndex(3);
    emit t.page.Combo->activated(3);
    PageUnderTest unchanged(CoupleLine(6));
    unchanged.page.Combo->setCurrentIndex(3);
    unchanged.page.ComboChange();
    QCOMPARE(t.shown(), unchanged.shown());
    t.page.tableChanged();
    t.isGerman = false;
    t.page.Combo->setCurrentIndex(3);
    emit t.page.Combo->activated(3);
    QCOMPARE(t.shown(), Categories({4, 1, 5, 0}, {"f1P", "f-m", "m1P", "m-m"}));
}

void StatisticsChartTest::noSelectionLeavesTheChartAlone() {
    PageUnderTest t(SmallFamily());
    // Before the page is shown nothing is selected, and nothing is drawn:
    // the chart is not even made.
    QCOMPARE(t.page.Combo->currentIndex(), -1);
    QCOMPARE(t.page.Combo->currentText(), QString());
    t.page.ComboChange();
    QVERIFY(t.page.Chart == nullptr);

    // Typed text that names no entry selects none either: the chart keeps
    // what it showed, though a drawing now would count another generation.
    t.page.EnterPage();
    const StatisticChart before = t.shown();
    AddNorn(t.data, StatisticsNorn("Enkel", "ENK1", 3, "KID1", "KID2"));
    LinkAsRead(t.data);
    QTest::keyClicks(t.page.Combo->lineEdit(), "x");
    QCOMPARE(t.page.selectedStatistic(), -1);
    QCOMPARE(t.shown(), before);
}

void StatisticsChartTest::languageSwitchRedrawsKeepingTheSelection() {
    PageUnderTest t(SmallFamily());
    t.page.Combo->setCurrentIndex(5);
    t.page.ComboChange();
    QCOMPARE(t.shown().Legend, QStringLiteral("Väter"));

    t.isGerman = false;
    t.page.RetextCombo(false);
    t.page.ComboChange();
    QCOMPARE(t.page.Combo->currentIndex(), 5);
    QCOMPARE(t.page.Combo->currentText(), QStringLiteral("Fathers/Gen"));
    QCOMPARE(t.shown(), PerGeneration({1, 0}, "Fathers", Blue));
    const QStringList english{"Norns/Gen",   "Marital Status", "Status",        "Partner f/m",
                              "Mothers/Gen", "Fathers/Gen",    "Childless/Gen", "Inbreeding/Gen"};
    for (int i = 0; i < english.size(); ++i) {
        QCOMPARE(t.page.Combo->itemText(i), english[i]);
    }

    // With nothing selected the switch keeps it so and draws nothing.
    PageUnderTest fresh(SmallFamily());
    fresh.page.RetextCombo(false);
    fresh.page.ComboChange();
    QCOMPARE(fresh.page.Combo->currentIndex(), -1);
    QCOMPARE(fresh.page.Combo->currentText(), QString());
    QVERIFY(fresh.page.Chart == nullptr);
}

// A line of couples of full siblings: F is 0, 0, 25 % and 37.5 % in the
// generations 1 to 4.
void StatisticsChartTest::meanInbreedingIsDrawnListedAndPrinted() {
    QLocale::setDefault(QLocale(QLocale::German));
    PageUnderTest t(CoupleLine(4));
    const QList<double> percent{0.0, 0.0, 25.0, 37.5};
    QCOMPARE(t.page.Combo->itemText(7), QStringLiteral("Inzucht/Gen"));
    t.page.Combo->setCurrentIndex(7);
    t.page.ComboChange();
    QCOMPARE(t.shown(), PerGeneration(percent, "Inzucht F im Mittel (%)", Purple));

    QTemporaryDir folder;
    const auto saved = [&](const QString& name) {
        t.dialogs.saveAnswers = {folder.filePath(name)};
        t.page.SpeichernClick();
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(saved("de.txt").endsWith("\r\n   \r\nInzucht je Generation (mittleres F):\r\n"
                                     "1.gen:   F im Mittel 0,00% (von 2 Norns)\r\n"
                                     "2.gen:   F im Mittel 0,00% (von 2 Norns)\r\n"
                                     "3.gen:   F im Mittel 25,00% (von 2 Norns)\r\n"
                                     "4.gen:   F im Mittel 37,50% (von 2 Norns)\r\n"));

    t.isGerman = false;
    t.page.RetextCombo(false);
    t.page.ComboChange();
    QCOMPARE(t.page.Combo->currentText(), QStringLiteral("Inbreeding/Gen"));
    QCOMPARE(t.shown(), PerGeneration(percent, "Mean inbreeding F (%)", Purple));
    QVERIFY(saved("en.txt").endsWith("\r\nInbreeding per generation (mean F):\r\n"
                                     "1.gen:   mean F 0,00% (of 2 Norns)\r\n"
                                     "2.gen:   mean F 0,00% (of 2 Norns)\r\n"
                                     "3.gen:   mean F 25,00% (of 2 Norns)\r\n"
                                     "4.gen:   mean F 37,50% (of 2 Norns)\r\n"));

    if (printtest::PdfToTextAvailable()) {
        const QString pdf = folder.filePath("statistik.pdf");
        t.printers.outputFiles = {pdf};
        t.page.OutputStatistics(false, {});
        const std::vector<printtest::PdfPage> paper = printtest::ReadPdfWords(pdf);
        QVERIFY(!paper.empty());
        QVERIFY(paper.front().find("Inbreeding"));
        QVERIFY(paper.front().find("37,50%"));
    }
    QLocale::setDefault(QLocale::system());
}

void StatisticsChartTest::qtChartShowsFractionalPercentages() {
    ModuleChart chart;
    chart.view->draw(PerGeneration({0.0, 3.03}, "F", Purple));
    QCOMPARE(ChartContents(chart.widget()).Bars[1].Value, 3.03);
    const QValueAxis* axis = ValueAxisOf(chart.widget());
    QCOMPARE(axis->tickInterval(), 0.5);
    QCOMPARE(axis->max(), 3.5);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%.1f"));

    // Counts keep whole ticks.
    chart.view->draw(PerGeneration({3, 4}, "Norns", Green));
    QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));
    QCOMPARE(axis->tickInterval(), 1.0);
}

void StatisticsChartTest::qtChartShowsTheLastDataOnly() {
    ModuleChart chart;
    const StatisticChart six = PerGeneration({3, 7, 0, 12, 1, 2}, "Norns", Green);
    chart.view->draw(six);
    QCOMPARE(ChartContents(chart.widget()), six);

    const StatisticChart four = Categories({1, 2, 4, 8}, {"f1P", "f-m", "m1P", "m-m"});
    chart.view->draw(four);
    QCOMPARE(ChartContents(chart.widget()), four);

    // Whole-number ticks from 0 that reach the highest bar.
    const QValueAxis* axis = ValueAxisOf(chart.widget());
    QCOMPARE(axis->min(), 0.0);
    QVERIFY(axis->max() >= 8.0);
    QCOMPARE(axis->tickInterval(), std::round(axis->tickInterval()));
    QVERIFY(axis->tickInterval() >= 1.0);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));

    // Bars under the same labels as before (one statistic per generation
    // after another) keep the labels and take the new heights and legend.
    chart.view->draw(six);
    const StatisticChart fathers = PerGeneration({30, 0, 2, 5, 9, 4}, "Väter", Blue);
    chart.view->draw(fathers);
    QCOMPARE(ChartContents(chart.widget()), fathers);
    QVERIFY(ValueAxisOf(chart.widget())->max() >= 30.0);
}

// Labels, heights, legend and colour arrive as given; equal labels stay
// apart as bars of their own instead of merging into one category.
void StatisticsChartTest::qtChartShowsTheValueItIsGiven() {
    ModuleChart chart;
    const StatisticChart given{{{"Single", 5}, {"1Partner", 3}, {"Single", 2}, {"Single", 0.5}},
                               QStringLiteral("Ledig"),
                               QColor(0x40, 0x80, 0xC0)};
    chart.view->draw(given);
    QCOMPARE(ChartContents(chart.widget()), given);
    QCOMPARE(CategoryAxisOf(chart.widget())->count(), 4);
}

void StatisticsChartTest::pageControlsHaveTheirNamesAndEntries() {
    NornData data = SmallFamily();
    testing::TestDialogs dialogs;
    printtest::PdfPrinterAccess printers;
    LayoutPrinter printer(printers, dialogs);
    StatisticsPage page({data, [] { return true; }, dialogs, printer});

    // The chart comes from the chart module when the page first draws.
    QVERIFY(page.Chart == nullptr);
    page.EnterPage();
    QVERIFY(qobject_cast<QChartView*>(page.findChild<QWidget*>("Chart")));
    QCOMPARE(page.findChild<QWidget*>("Chart"), page.Chart);
    QCOMPARE(page.findChild<QComboBox*>("Combo"), page.Combo);
    QCOMPARE(page.Speichern->objectName(), QStringLiteral("Speichern"));
    QCOMPARE(page.Drucken->objectName(), QStringLiteral("Drucken"));
    QCOMPARE(page.Speichern->text(), QStringLiteral("&Speichern"));
    QCOMPARE(page.Drucken->text(), QStringLiteral("&Drucken"));
    QVERIFY(!page.Chart->accessibleName().isEmpty());
    QVERIFY(!page.Combo->accessibleName().isEmpty());
    QCOMPARE(page.Combo->count(), 8);
    QCOMPARE(page.Combo->itemText(4), QStringLiteral("Mütter/Gen"));
    QVERIFY(page.Combo->isEditable());
    // The controls keep the design's order from left to right, none overlapping.
    QVERIFY(page.Speichern->geometry().right() < page.Combo->geometry().left());
    QVERIFY(page.Combo->geometry().right() < page.Drucken->geometry().left());
    QVERIFY(page.Chart->geometry().bottom() < page.Combo->geometry().top());
    // Made late, the chart still comes first for the keyboard and beneath
    // the buttons, as the page's first control.
    QWidget* afterChart = page.Chart->nextInFocusChain();
    while (page.Chart->isAncestorOf(afterChart)) {
        afterChart = afterChart->nextInFocusChain();
    }
    QCOMPARE(afterChart, page.Speichern);
    QVERIFY(page.children().indexOf(page.Chart) < page.children().indexOf(page.Speichern));

    page.ApplyCaptions(false);
    QCOMPARE(page.Speichern->text(), QStringLiteral("&Save"));
    QCOMPARE(page.Drucken->text(), QStringLiteral("&Print"));
}

QTEST_MAIN(StatisticsChartTest)
#include "StatisticsChartTest.moc"

// Twenty bars leave no room for labels side by side: the chart shows each one
// whole, turned upright under its bar; a few labels stay on the axis.
void StatisticsChartTest::qtChartStandsManyLabelsUpright() {
    ModuleChart chart;
    chart.widget()->resize(400, 320);
    // The texts drawn by the chart itself, those turned upright marked by a
    // leading "^".
    const auto uprightTexts = [&chart] {
        QStringList texts;
        for (QGraphicsItem* item :
             qobject_cast<QChartView*>(chart.widget())->chart()->childItems()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                texts << (text->rotation() == -90.0 ? QStringLiteral("^") : QString()) +
                             text->text();
            }
        }
        return texts;
    };

    chart.view->draw(PerGeneration(QList<double>(20, 1.0), "Norns", Green));
    const QStringList texts = uprightTexts();
    QCOMPARE(texts.size(), 20);
    QCOMPARE(texts.front(), QStringLiteral("^1.gen"));
    QCOMPARE(texts.back(), QStringLiteral("^20.gen"));
    QCOMPARE(CategoryAxisOf(chart.widget())->labelsColor().alpha(), 0);

    chart.view->draw(Categories({51, 52, 53}, {"Mütter", "Väter", "Singles"}));
    QVERIFY(uprightTexts().isEmpty());
    QCOMPARE(CategoryAxisOf(chart.widget())->labelsColor().alpha(), 255);
}
