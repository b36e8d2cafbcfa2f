// The statistics page and the print commands inside the main window: where
// the controls sit, what entering the page draws, the menu commands, and the
// hooks the language switch uses.

#include "ui/common/NameListBox.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/ChartContents.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"
#include "ui/support/PrintTestDoubles.h"
#include "ui/support/SmallNornTables.h"

#include <memory>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// Three generations; the register lists the children before their parents'
// names in the alphabet, so the alphabetical order differs from the table's.
const std::vector<TestNorn> Lineage = {
    {"Xena", "x0000001", "", ""},
    {"Yann", "y0000001", "", ""},
    {"Bea", "b0000001", "x0000001", "y0000001"},
    {"Carl", "c0000001", "x0000001", "y0000001"},
    {"Alma", "a0000001", "b0000001", "c0000001"},
};

// What the statistics page's chart holds.
StatisticChart Shown(TNornForm& form) {
    return norntables::ChartContents(MainWindowControls(form).StatistikPage->Chart);
}

} // namespace

class StatisticsMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void pageSitsOnTheStatisticsTab();
    void enteringThePageDrawsTheFirstStatisticAgain();
    void languageHooksRetextAndRedraw();
    void printCommandsAreWired();
};

void StatisticsMainWindowTest::pageSitsOnTheStatisticsTab() {
    MainWindowFixture t(Lineage);
    TNornForm& form = t.form();
    MainWindowControls ui(form);
    QCOMPARE(ui.StatistikPage->Combo->currentIndex(), -1);
    QCOMPARE(ui.StatistikPage->Combo->currentText(), QString());
    // The chart (and its module) only once the page draws.
    QVERIFY(ui.Statistik->findChild<QWidget*>("Chart") == nullptr);
    ui.Statistik1->trigger();
    for (const char* name : {"Chart", "Combo", "Speichern", "Drucken"}) {
        QWidget* control = ui.Statistik->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, name);
        QVERIFY2(control->isVisibleTo(ui.Statistik), name);
    }
    QCOMPARE(ui.StatistikPage->Speichern->text(), QStringLiteral("&Speichern"));
    // The page fits its tab.
    QVERIFY(ui.StatistikPage->Drucken->geometry().right() <= ui.Statistik->width());
}

void StatisticsMainWindowTest::enteringThePageDrawsTheFirstStatisticAgain() {
    MainWindowFixture t(Lineage);
    TNornForm& form = t.form();
    MainWindowControls ui(form);
    ui.Statistik1->trigger();
    QCOMPARE(ui.PageControl1->currentWidget(), ui.Statistik);
    QCOMPARE(ui.StatistikPage->Combo->currentIndex(), 0);
    QCOMPARE(
        Shown(form),
        (StatisticChart{{{"1.gen", 2}, {"2.gen", 2}, {"3.gen", 1}}, "Norns", QColor(0, 255, 0)}));

    // The user picks the mothers; leaving and coming back by the tab shows
    // the norns per generation again.
    ui.StatistikPage->Combo->setCurrentIndex(4);
    emit ui.StatistikPage->Combo->activated(4);
    QCOMPARE(Shown(form).Legend, QStringLiteral("Mütter"));
    QCOMPARE(Shown(form).Colour, QColor(255, 0, 0));
    ui.NornFamilie1->trigger();
    ui.PageControl1->setCurrentWidget(ui.Statistik);
    QCOMPARE(ui.StatistikPage->Combo->currentIndex(), 0);
    QCOMPARE(Shown(form).Legend, QStringLiteral("Norns"));
    QCOMPARE(Shown(form).Colour, QColor(0, 255, 0));
}

void StatisticsMainWindowTest::languageHooksRetextAndRedraw() {
    MainWindowFixture t(Lineage);
    TNornForm& form = t.form();
    MainWindowControls ui(form);
    ui.Statistik1->trigger();
    ui.StatistikPage->Combo->setCurrentIndex(5);
    ui.StatistikPage->ComboChange();
    QCOMPARE(Shown(form).Legend, QStringLiteral("Väter"));

    // What the language switch does: captions, the selector's texts, redraw.
    form.SwitchLanguage(false);
    QCOMPARE(ui.StatistikPage->Speichern->text(), QStringLiteral("&Save"));
    QCOMPARE(ui.StatistikPage->Drucken->text(), QStringLiteral("&Print"));
    QCOMPARE(ui.StatistikPage->Combo->currentText(), QStringLiteral("Fathers/Gen"));
    QCOMPARE(Shown(form).Legend, QStringLiteral("Fathers"));
    QCOMPARE(Shown(form).Colour, QColor(0, 0, 255));
}

void StatisticsMainWindowTest::printCommandsAreWired() {
    if (!printtest::PdfToTextAvailable()) {
        QSKIP("pdftotext (poppler-utils) is needed to read the printouts");
    }
    MainWindowFixture t(Lineage);
    TNornForm& form = t.form();
    MainWindowControls ui(form);
    QTemporaryDir folder;
    t.printers.outputFiles = {folder.filePath("statistik.pdf"), folder.filePath("liste.pdf")};
    for (QAction* command : {ui.Statistiken1, ui.Liste1, ui.Familien1, ui.Beides1}) {
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    }

    // The menu item asks the page's question; then the list, alphabetical.
    t.dialogs.questionAnswers = {true, true, false, false};
    ui.Statistiken1->trigger();
    ui.CheckBox->setChecked(true);
    ui.Liste1->trigger();
    ui.Familien1->trigger();
    ui.Beides1->trigger();
    QCOMPARE(t.dialogs.texts("question"),
             QStringList({"Statistiken drucken?", "Liste der Norns drucken?",
                          "Norn-Familien drucken?", "Nornliste und Norn-Familien drucken?"}));
    QCOMPARE(t.printers.handedOut, 2);
    QVERIFY(t.dialogs.texts("error").isEmpty());

    const auto statistics = printtest::ReadPdfWords(t.printers.outputFiles[0]);
    QVERIFY(!statistics.empty() && statistics.front().find("Generation:"));
    const auto list = printtest::ReadPdfWords(t.printers.outputFiles[1]);
    QVERIFY(!list.empty());
    const double secondLine = t.printers.marginsMm.top() + 2 * 4.3;
    QCOMPARE(list.front().wordsAt(secondLine, 0.5), QStringList({"Alma", "Bea", "Carl"}));
}

QTEST_MAIN(StatisticsMainWindowTest)
#include "StatisticsMainWindowTest.moc"
