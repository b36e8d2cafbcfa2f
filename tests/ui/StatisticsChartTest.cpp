// The statistics chart: what the page sends to the chart for each statistic,
// in the chart's call order, and what the Qt chart then shows.

#include "ui/printing/LayoutPrinter.h"
#include "ui/statistics/QtStatisticsChart.h"
#include "ui/statistics/StatisticDrawing.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/PrintTestDoubles.h"
#include "ui/support/StatisticsPageFixture.h"
#include "ui/support/StatisticsTestDoubles.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using namespace sippora;
using namespace sippora::statstest;

namespace {

// Every field a different number, so a value taken from the wrong field or
// put on the wrong point shows.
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

QStringList PerGeneration(const QList<int>& values) {
    QStringList calls;
    for (int i = 0; i < values.size(); ++i) {
        calls << "serie 0" << QStringLiteral("value %1 %2").arg(i).arg(values[i])
              << QStringLiteral("label %1 %2.gen").arg(i).arg(i + 1);
    }
    return calls;
}

QStringList Categories(const QList<int>& values, const QStringList& labels) {
    QStringList calls{"serie 0"};
    for (int i = 0; i < values.size(); ++i) {
        calls << QStringLiteral("value %1 %2").arg(i).arg(values[i]);
    }
    for (int i = 0; i < labels.size(); ++i) {
        calls << QStringLiteral("label %1 %2").arg(i).arg(labels[i]);
    }
    return calls;
}

QStringList Drawing(int points, const QStringList& body, const QString& legend,
                    const QString& colour) {
    return QStringList{QStringLiteral("begin 1 1 %1").arg(points)} + body +
           QStringList{"legend 0 " + legend, "end 1", "color " + colour, "visible 1"};
}

} // namespace

class StatisticsChartTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEachStatisticInTheChartsOrder_data();
    void drawsEachStatisticInTheChartsOrder();
    void ignoresAnIndexOutsideTheStatistics();

    void enteringThePageDrawsTheFirstStatistic();
    void anotherStatisticReplacesAllPoints();
    void noSelectionLeavesTheChartAlone();
    void languageSwitchRedrawsKeepingTheSelection();
    void meanInbreedingIsDrawnListedAndPrinted();

    void qtChartShowsTheLastDataOnly();
    void qtChartTakesTheColourReference();
    void qtChartStandsManyLabelsUpright();
    void qtChartShowsFractionalPercentages();
    void pageControlsHaveTheirNamesAndEntries();
};

void StatisticsChartTest::drawsEachStatisticInTheChartsOrder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QStringList>("calls");

    const QString green = "00FF00", red = "0000FF", blue = "FF0000";
    QTest::newRow("0 norns per generation")
        << 0 << true << Drawing(3, PerGeneration({11, 12, 13}), "Norns", green);
    QTest::newRow("1 marital status, German")
        << 1 << true
        << Drawing(3, Categories({51, 52, 53}, {"Mütter", "Väter", "Singles"}), "Norns", green);
    QTest::newRow("1 marital status, English")
        << 1 << false
        << Drawing(3, Categories({51, 52, 53}, {"Mothers", "Fathers", "Singles"}), "Norns", green);
    QTest::newRow("2 status, German")
        << 2 << true
        << Drawing(3, Categories({20 - 15, 1 + 4, 2 + 8}, {"Single", "1Partner", "mehr P"}),
                   "Norns", green);
    QTest::newRow("2 status, English")
        << 2 << false
        << Drawing(3, Categories({5, 5, 10}, {"Single", "1Partner", "more P"}), "Norns", green);
    QTest::newRow("3 partners, German")
        << 3 << true
        << Drawing(4, Categories({1, 2, 4, 8}, {"w1P", "w-m", "m1P", "m-m"}), "Norns", green);
    QTest::newRow("3 partners, English")
        << 3 << false
        << Drawing(4, Categories({1, 2, 4, 8}, {"f1P", "f-m", "m1P", "m-m"}), "Norns", green);
    QTest::newRow("4 mothers, German")
        << 4 << true << Drawing(3, PerGeneration({21, 22, 23}), "Mütter", red);
    QTest::newRow("4 mothers, English")
        << 4 << false << Drawing(3, PerGeneration({21, 22, 23}), "Mothers", red);
    QTest::newRow("5 fathers, German")
        << 5 << true << Drawing(3, PerGeneration({31, 32, 33}), "Väter", blue);
    QTest::newRow("5 fathers, English")
        << 5 << false << Drawing(3, PerGeneration({31, 32, 33}), "Fathers", blue);
    QTest::newRow("6 childless") << 6 << false
                                 << Drawing(3, PerGeneration({41, 42, 43}), "Singles", green);
}

void StatisticsChartTest::drawsEachStatisticInTheChartsOrder() {
    QFETCH(int, index);
    QFETCH(bool, isGerman);
    QFETCH(QStringList, calls);
    RecordingChart chart;
    DrawStatistic(chart, index, DistinctStatistics(), 20, 3, isGerman);
    QCOMPARE(chart.calls, calls);
}

void StatisticsChartTest::ignoresAnIndexOutsideTheStatistics() {
    RecordingChart chart;
    for (const int index : {-1, 8, 100}) {
        DrawStatistic(chart, index, DistinctStatistics(), 20, 3, true);
    }
    QVERIFY(chart.calls.isEmpty());
}

void StatisticsChartTest::enteringThePageDrawsTheFirstStatistic() {
    PageUnderTest t(SmallFamily());
    t.page.Combo->setCurrentIndex(4);
    t.page.ComboChange();
    t.chart.calls.clear();

    t.page.EnterPage();
    QCOMPARE(t.page.Combo->currentIndex(), 0);
    QCOMPARE(t.page.Combo->currentText(), QStringLiteral("Norns/Gen"));
    QCOMPARE(t.chart.calls, Drawing(2, PerGeneration({2, 2}), "Norns", "00FF00"));

    // One generation only: a single point 1.gen.
    PageUnderTest one(CoupleLine(1));
    one.page.EnterPage();
    QCOMPARE(one.chart.calls, Drawing(1, PerGeneration({2}), "Norns", "00FF00"));
}

void StatisticsChartTest::anotherStatisticReplacesAllPoints() {
    PageUnderTest t(CoupleLine(6));
    t.page.EnterPage();
    QCOMPARE(t.chart.calls.first(), QStringLiteral("begin 1 1 6"));
    t.chart.calls.clear();

    // The user picks "Partner w/m": the table is counted afresh (the first
    // mother now has a child by a second father), in English now.
    t.isGerman = false;
    t.data.NornTable.push_back(StatisticsNorn("Zweitkind", "Z", 2, "M1", "X"));
    LinkForTest(t.data);
    t.page.Combo->setCurrentIndex(3);
    emit t.page.Combo->activated(3);
    QCOMPARE(t.chart.calls,
             Drawing(4, Categories({4, 1, 5, 0}, {"f1P", "f-m", "m1P", "m-m"}), "Norns", "00FF00"));
}

void StatisticsChartTest::noSelectionLeavesTheChartAlone() {
    PageUnderTest t(SmallFamily());
    // Before the page is shown nothing is selected.
    QCOMPARE(t.page.Combo->currentIndex(), -1);
    QCOMPARE(t.page.Combo->currentText(), QString());
    t.page.ComboChange();
    QVERIFY(t.chart.calls.isEmpty());

    // Typed text that names no entry selects none either.
    t.page.EnterPage();
    t.chart.calls.clear();
    QTest::keyClicks(t.page.Combo->lineEdit(), "x");
    QCOMPARE(t.page.selectedStatistic(), -1);
    QVERIFY(t.chart.calls.isEmpty());
}

void StatisticsChartTest::languageSwitchRedrawsKeepingTheSelection() {
    PageUnderTest t(SmallFamily());
    t.page.Combo->setCurrentIndex(5);
    t.page.ComboChange();
    QVERIFY(t.chart.calls.contains("legend 0 Väter"));
    t.chart.calls.clear();

    t.isGerman = false;
    t.page.RetextCombo(false);
    t.page.ComboChange();
    QCOMPARE(t.page.Combo->currentIndex(), 5);
    QCOMPARE(t.page.Combo->currentText(), QStringLiteral("Fathers/Gen"));
    QCOMPARE(t.chart.calls, Drawing(2, PerGeneration({1, 0}), "Fathers", "FF0000"));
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
    QVERIFY(fresh.chart.calls.isEmpty());
}

// A line of couples of full siblings: F is 0, 0, 25 % and 37.5 % in the
// generations 1 to 4.
void StatisticsChartTest::meanInbreedingIsDrawnListedAndPrinted() {
    QLocale::setDefault(QLocale(QLocale::German));
    PageUnderTest t(CoupleLine(4));
    QStringList body;
    const QList<double> percent{0.0, 0.0, 25.0, 37.5};
    for (int i = 0; i < percent.size(); ++i) {
        body << "serie 0" << QStringLiteral("value %1 %2").arg(i).arg(percent[i])
             << QStringLiteral("label %1 %2.gen").arg(i).arg(i + 1);
    }
    QCOMPARE(t.page.Combo->itemText(7), QStringLiteral("Inzucht/Gen"));
    t.page.Combo->setCurrentIndex(7);
    t.page.ComboChange();
    QCOMPARE(t.chart.calls, Drawing(4, body, "Inzucht F im Mittel (%)", "800080"));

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
    t.chart.calls.clear();
    t.page.ComboChange();
    QCOMPARE(t.page.Combo->currentText(), QStringLiteral("Inbreeding/Gen"));
    QCOMPARE(t.chart.calls, Drawing(4, body, "Mean inbreeding F (%)", "800080"));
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
    QtStatisticsChart chart;
    NornStatistics s;
    s.MeanInbreedingInGeneration = {0.0, 0.0303};
    DrawStatistic(chart, 7, s, 10, 2, true);
    QCOMPARE(chart.bars()->at(1), 3.03);
    const QValueAxis* axis = chart.valueAxis();
    QCOMPARE(axis->tickInterval(), 0.5);
    QCOMPARE(axis->max(), 3.5);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%.1f"));

    // Counts keep whole ticks.
    s.GenerationTotal = {3, 4};
    DrawStatistic(chart, 0, s, 7, 2, true);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));
    QCOMPARE(axis->tickInterval(), 1.0);
}

void StatisticsChartTest::qtChartShowsTheLastDataOnly() {
    QtStatisticsChart chart;
    NornStatistics six;
    six.GenerationTotal = {3, 7, 0, 12, 1, 2};
    DrawStatistic(chart, 0, six, 25, 6, true);
    QCOMPARE(chart.bars()->count(), 6);
    QCOMPARE(chart.categoryAxis()->categories(),
             QStringList({"1.gen", "2.gen", "3.gen", "4.gen", "5.gen", "6.gen"}));
    QCOMPARE(chart.bars()->at(3), 12.0);

    DrawStatistic(chart, 3, DistinctStatistics(), 20, 3, false);
    QCOMPARE(chart.bars()->count(), 4);
    QCOMPARE(chart.categoryAxis()->categories(), QStringList({"f1P", "f-m", "m1P", "m-m"}));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(chart.bars()->at(i), double(1 << i));
    }
    QCOMPARE(chart.bars()->label(), QStringLiteral("Norns"));
    QVERIFY(!chart.isHidden());

    // Whole-number ticks from 0 that reach the highest bar.
    const QValueAxis* axis = chart.valueAxis();
    QCOMPARE(axis->min(), 0.0);
    QVERIFY(axis->max() >= 8.0);
    QCOMPARE(axis->tickInterval(), std::round(axis->tickInterval()));
    QVERIFY(axis->tickInterval() >= 1.0);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%d"));
}

void StatisticsChartTest::qtChartTakesTheColourReference() {
    QtStatisticsChart chart;
    chart.setThisSerie(0);
    chart.setThisColor(RgbColorRef(255, 0, 0));
    QCOMPARE(chart.bars()->color(), QColor(255, 0, 0));
    chart.setThisColor(0x00C08040u); // blue C0, green 80, red 40
    QCOMPARE(chart.bars()->color(), QColor(0x40, 0x80, 0xC0));
}

void StatisticsChartTest::pageControlsHaveTheirNamesAndEntries() {
    NornData data = SmallFamily();
    ScriptedDialogs dialogs;
    printtest::PdfPrinterAccess printers;
    LayoutPrinter printer(printers, dialogs);
    StatisticsPage page({data, [] { return true; }, dialogs, printer});

    QVERIFY(qobject_cast<QtStatisticsChart*>(page.findChild<QWidget*>("Chart")));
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

    page.ApplyCaptions(false);
    QCOMPARE(page.Speichern->text(), QStringLiteral("&Save"));
    QCOMPARE(page.Drucken->text(), QStringLiteral("&Print"));
}

QTEST_MAIN(StatisticsChartTest)
#include "StatisticsChartTest.moc"

// Twenty bars leave no room for labels side by side: the chart shows each one
// whole, turned upright under its bar; a few labels stay on the axis.
void StatisticsChartTest::qtChartStandsManyLabelsUpright() {
    QtStatisticsChart chart;
    chart.resize(400, 320);
    // The texts drawn by the chart itself, those turned upright marked by a
    // leading "^".
    const auto uprightTexts = [&chart] {
        QStringList texts;
        for (QGraphicsItem* item : chart.chart()->childItems()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                texts << (text->rotation() == -90.0 ? QStringLiteral("^") : QString()) +
                             text->text();
            }
        }
        return texts;
    };

    NornStatistics twenty;
    twenty.GenerationTotal.assign(20, 1);
    DrawStatistic(chart, 0, twenty, 20, 20, true);
    const QStringList texts = uprightTexts();
    QCOMPARE(texts.size(), 20);
    QCOMPARE(texts.front(), QStringLiteral("^1.gen"));
    QCOMPARE(texts.back(), QStringLiteral("^20.gen"));
    QCOMPARE(chart.categoryAxis()->labelsColor().alpha(), 0);

    DrawStatistic(chart, 1, DistinctStatistics(), 20, 20, true);
    QVERIFY(uprightTexts().isEmpty());
    QCOMPARE(chart.categoryAxis()->labelsColor().alpha(), 255);
}
