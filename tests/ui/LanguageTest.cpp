// Switching the interface between German and English: the check marks, every
// caption of the main window, the family tree's texts, the statistics
// selector and chart, and the texts shown later in the language of the moment.

#include "ui/common/NameListBox.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/ChartContents.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <map>
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// Founders hatched from eggs (their parents have no record), and children
// of Mum or Dad whose other parent names no norn: each of them stands under
// its known parent by name and under "?" with a suffix.
const std::vector<TestNorn> Family = {
    {"Mum", "m0000001", "316d756d", "31646164"},
    {"Dad", "d0000001", "326d756d", "32646164"},
    // Mother and father words in one text.
    {"Muttermal", "a0000001", "m0000001", "zzzzzzz1"},
    // A second "Vater" in the same text.
    {"Vatermal", "b0000001", "m0000001", "zzzzzzz2"},
    // A second "Mutter" in the same text.
    {"Mutterkorn", "c0000001", "zzzzzzz3", "d0000001"},
    // An English word in the name: two switches do not give the text back.
    {"Grandfather", "g0000001", "m0000001", "zzzzzzz4"},
};

// A click on a language item, by its handler or as the menu delivers it (the
// item flips its own check mark first).
void ClickItem(TNornForm& form, QAction* item, bool fromMenu) {
    MainWindowControls ui(form);
    if (fromMenu) {
        item->trigger();
    } else if (item == ui.Deutsch1) {
        ui.Deutsch1->trigger();
    } else {
        ui.English1->trigger();
    }
}

void SwitchTo(TNornForm& form, bool german) {
    MainWindowControls ui(form);
    if (form.isGerman() != german) {
        ClickItem(form, german ? ui.Deutsch1 : ui.English1, true);
    }
    QCOMPARE(form.isGerman(), german);
}

// The texts of the tree's rows under the top-level row `topRow`, as shown.
QStringList ChildTexts(TNornForm& form, int topRow) {
    MainWindowControls ui(form);
    QAbstractItemModel* model = ui.TreeView1->model();
    const QModelIndex parent = model->index(topRow, 0);
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        texts << model->index(row, 0, parent).data().toString();
    }
    return texts;
}

constexpr int MumRow = 0;
constexpr int DadRow = 1;
constexpr int UnknownRow = 2;

// What the statistics page's chart holds.
StatisticChart ChartOf(TNornForm& form) {
    return norntables::ChartContents(MainWindowControls(form).StatistikPage->Chart);
}

// The texts under the chart's bars.
QStringList ChartLabels(TNornForm& form) {
    QStringList labels;
    for (const ChartBar& bar : ChartOf(form).Bars) {
        labels << bar.Label;
    }
    return labels;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void clickSwitchesAndTheSecondClickSwitchesBack_data();
    void clickSwitchesAndTheSecondClickSwitchesBack();
    void everyCaptionIsSwitchedAndNoneLeftBehind();
    void windowCaptionNamesTheCurrentNorn();
    void treeTextsTranslateTheFirstOccurrence();
    void nodesMadeAfterSwitchesReadTranslated();
    void rebuildWritesGermanUntilTheNextSwitch();
    void openTreeKeepsItsRowsSelectionAndPlace();
    void chartIsRedrawnWithTheSelectionKept();
    void noSelectionStaysNone();
    void messagesFollowTheLanguageWhenShown();
};

void LanguageTest::clickSwitchesAndTheSecondClickSwitchesBack_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("fromMenu");
    for (const char* item : {"Deutsch1", "English1"}) {
        QTest::addRow("%s by the handler", item) << QString::fromLatin1(item) << false;
        QTest::addRow("%s from the menu", item) << QString::fromLatin1(item) << true;
    }
}

void LanguageTest::clickSwitchesAndTheSecondClickSwitchesBack() {
    QFETCH(QString, item);
    QFETCH(bool, fromMenu);
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QAction* clicked = form.findChild<QAction*>(item);
    QVERIFY(form.isGerman());
    QVERIFY(ui.Deutsch1->isChecked());
    QVERIFY(!ui.English1->isChecked());
    QVERIFY(ui.Deutsch1->isEnabled() && ui.English1->isEnabled());

    // From German either item leads to English (Deutsch1 is the active
    // language's item); from English either leads back.
    ClickItem(form, clicked, fromMenu);
    QVERIFY(!form.isGerman());
    QVERIFY(!ui.Deutsch1->isChecked());
    QVERIFY(ui.English1->isChecked());
    QCOMPARE(ui.Mutter->text(), QStringLiteral("Mother:"));

    ClickItem(form, clicked, fromMenu);
    QVERIFY(form.isGerman());
    QVERIFY(ui.Deutsch1->isChecked());
    QVERIFY(!ui.English1->isChecked());
    QCOMPARE(ui.Mutter->text(), QStringLiteral("Mutter:"));
}

namespace {

// Every caption of the main window by control: menus' titles, items' texts,
// tabs' texts, labels' and buttons' texts, screen readers' names.
std::map<QString, QString> AllCaptions(TNornForm& form) {
    std::map<QString, QString> captions;
    const auto add = [&captions](const QObject* control, const QString& kind, const QString& text) {
        if (!control->objectName().isEmpty() && !text.isEmpty()) {
            captions[control->objectName() + kind] = text;
        }
    };
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
        add(menu, "", menu->title());
    }
    for (const QAction* action : form.findChildren<QAction*>()) {
        add(action, "", action->text());
    }
    const MainWindowControls ui(form);
    for (int tab = 0; tab < ui.PageControl1->count(); ++tab) {
        add(ui.PageControl1->widget(tab), " tab", ui.PageControl1->tabText(tab));
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        add(label, "", label->text());
    }
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        add(button, "", button->text());
    }
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        add(widget, " name", widget->accessibleName());
    }
    return captions;
}

} // namespace

void LanguageTest::everyCaptionIsSwitchedAndNoneLeftBehind() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    const std::map<QString, QString> german = AllCaptions(form);
    QVERIFY2(german.size() >= 60, qPrintable(QString::number(german.size())));
    // The texts that read the same in both languages.
    const QSet<QString> same = {"&Generation", "Generation", "Partner:", "Partner", "&Info", "Info",
                                "&Deutsch", "&English", "&GEDCOM…", "6 Norns:", "Sippora",
                                "Generation: Alle Norns", "Alle Norns",
                                // Qt's own tab-bar buttons, named in Qt's language.
                                "Scroll Left", "Scroll Right"};

    SwitchTo(form, false);
    const std::map<QString, QString> english = AllCaptions(form);
    QCOMPARE(english.size(), german.size());
    QSet<QString> germanTexts;
    for (const auto& [control, text] : german) {
        germanTexts.insert(text);
    }
    for (const auto& [control, text] : english) {
        const bool leftInGerman = germanTexts.contains(text) && !same.contains(text);
        QVERIFY2(!leftInGerman, qPrintable(control + ": " + text));
    }
    // An English-only text would show in German after the switch back.
    SwitchTo(form, true);
    QVERIFY(AllCaptions(form) == german);
}

void LanguageTest::windowCaptionNamesTheCurrentNorn() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Mum"));

    // The generation page makes the norn chosen in the list the current one
    // without showing its family.
    ui.NornList->selectRow(2);
    ui.Generation1->trigger();
    QCOMPARE(form.currentName(), std::string("Muttermal"));
    SwitchTo(form, false);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Muttermal"));

    // With an empty register there is no norn to name.
    MainWindowFixture empty({});
    QCOMPARE(empty.form().windowTitle(), QStringLiteral("Norns"));
    SwitchTo(empty.form(), false);
    QCOMPARE(empty.form().windowTitle(), QStringLiteral("Sippora/"));
}

void LanguageTest::treeTextsTranslateTheFirstOccurrence() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    // The page is open: its rows are on screen when the language changes.
    ui.Stammbaum1->trigger();
    const QStringList germanUnderMum = {"Muttermal", "Vatermal", "Grandfather"};
    const QStringList germanUnknown = {"Muttermal (Vater?)", "Vatermal (Vater?)",
                                       "Mutterkorn (Mutter?)", "Grandfather (Vater?)"};
    QCOMPARE(ChildTexts(form, MumRow), germanUnderMum);
    QCOMPARE(ChildTexts(form, UnknownRow), germanUnknown);

    SwitchTo(form, false);
    QCOMPARE(ChildTexts(form, MumRow), QStringList({"mothermal", "fathermal", "Grandfather"}));
    QCOMPARE(ChildTexts(form, DadRow), QStringList({"motherkorn"}));
    // Both words of a text change; a second occurrence of a word stays.
    QCOMPARE(ChildTexts(form, UnknownRow),
             QStringList({"mothermal (father?)", "fathermal (Vater?)", "motherkorn (Mutter?)",
                          "Grandfather (father?)"}));
    QCOMPARE(ui.TreeView1->model()->index(UnknownRow, 0).data().toString(), QStringLiteral("?"));

    // Back to German, again on the current texts: the name's English word
    // is the first "father" now.
    SwitchTo(form, true);
    QCOMPARE(ChildTexts(form, MumRow), QStringList({"Muttermal", "Vatermal", "GrandVater"}));
    QCOMPARE(ChildTexts(form, UnknownRow),
             QStringList({"Muttermal (Vater?)", "Vatermal (Vater?)", "Mutterkorn (Mutter?)",
                          "GrandVater (father?)"}));
}

void LanguageTest::nodesMadeAfterSwitchesReadTranslated() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    // Nothing of the tree has been opened; its rows are made when asked for.
    SwitchTo(form, false);
    SwitchTo(form, true);
    ui.Stammbaum1->trigger();
    QCOMPARE(ChildTexts(form, UnknownRow),
             QStringList({"Muttermal (Vater?)", "Vatermal (Vater?)", "Mutterkorn (Mutter?)",
                          "GrandVater (father?)"}));
}

void LanguageTest::rebuildWritesGermanUntilTheNextSwitch() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.Stammbaum1->trigger();
    SwitchTo(form, false);
    QCOMPARE(ChildTexts(form, UnknownRow).first(), QStringLiteral("mothermal (father?)"));

    ui.Aktualisieren1->trigger();
    QVERIFY(!form.isGerman());
    QCOMPARE(ChildTexts(form, MumRow), QStringList({"Muttermal", "Vatermal", "Grandfather"}));
    QCOMPARE(ChildTexts(form, UnknownRow).first(), QStringLiteral("Muttermal (Vater?)"));

    // The next switch translates the rebuilt tree from its German texts.
    ClickItem(form, ui.English1, true);
    QVERIFY(form.isGerman());
    QCOMPARE(ChildTexts(form, UnknownRow).first(), QStringLiteral("Muttermal (Vater?)"));
    SwitchTo(form, false);
    QCOMPARE(ChildTexts(form, UnknownRow).first(), QStringLiteral("mothermal (father?)"));
}

void LanguageTest::openTreeKeepsItsRowsSelectionAndPlace() {
    // Founders ahead of the family push its rows below the first screen.
    std::vector<TestNorn> norns;
    for (int i = 0; i < 60; ++i) {
        const std::string number = std::to_string(100 + i);
        norns.push_back(
            {"F" + number, "f0000" + number, "4" + number + "mum", "4" + number + "dad"});
    }
    norns.insert(norns.end(), Family.begin(), Family.end());
    MainWindowFixture f(norns);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    form.ShowNorn("Grandfather");
    ui.Stammbaum1->trigger();
    QCoreApplication::processEvents();
    QTreeView* tree = ui.TreeView1;
    const QModelIndex unknown = tree->model()->index(62, 0);
    QCOMPARE(unknown.data().toString(), QStringLiteral("?"));
    QVERIFY(tree->isExpanded(unknown));
    QCOMPARE(SelectedText(tree), QStringLiteral("Grandfather"));
    const int scrolled = tree->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    SwitchTo(form, false);
    SwitchTo(form, true);
    QCoreApplication::processEvents();
    QVERIFY(tree->isExpanded(unknown));
    QCOMPARE(SelectedText(tree), QStringLiteral("GrandVater"));
    QCOMPARE(tree->verticalScrollBar()->value(), scrolled);
    QCOMPARE(tree->model()->index(3, 0, unknown).data().toString(),
             QStringLiteral("GrandVater (father?)"));
}

void LanguageTest::chartIsRedrawnWithTheSelectionKept() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.Statistik1->trigger();
    QComboBox* combo = ui.StatistikPage->Combo;
    combo->setCurrentIndex(5);
    ui.StatistikPage->ComboChange();
    QCOMPARE(ChartOf(form).Legend, QStringLiteral("Väter"));
    const QColor blue = ChartOf(form).Colour;

    SwitchTo(form, false);
    QCOMPARE(combo->currentIndex(), 5);
    QCOMPARE(combo->currentText(), QStringLiteral("Fathers/Gen"));
    QCOMPARE(ChartOf(form).Legend, QStringLiteral("Fathers"));
    QCOMPARE(ChartOf(form).Colour, blue);
    const QStringList english = {"Norns/Gen",   "Marital Status", "Status",       "Partner f/m",
                                 "Mothers/Gen", "Fathers/Gen",    "Childless/Gen"};
    for (int entry = 0; entry < english.size(); ++entry) {
        QCOMPARE(combo->itemText(entry), english[entry]);
    }

    // A statistic with labels of its own: the points are labelled anew.
    combo->setCurrentIndex(1);
    ui.StatistikPage->ComboChange();
    QCOMPARE(ChartLabels(form), QStringList({"Mothers", "Fathers", "Singles"}));
    SwitchTo(form, true);
    QCOMPARE(combo->currentText(), QStringLiteral("Familienstand"));
    QCOMPARE(ChartLabels(form), QStringList({"Mütter", "Väter", "Singles"}));
    const QStringList german = {"Norns/Gen",  "Familienstand", "Status",       "Partner w/m",
                                "Mütter/Gen", "Väter/Gen",     "Kinderlos/Gen"};
    for (int entry = 0; entry < german.size(); ++entry) {
        QCOMPARE(combo->itemText(entry), german[entry]);
    }
}

void LanguageTest::noSelectionStaysNone() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QComboBox* combo = ui.StatistikPage->Combo;
    QCOMPARE(combo->currentIndex(), -1);

    SwitchTo(form, false);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(combo->itemText(1), QStringLiteral("Marital Status"));
    // Nothing was drawn: the chart is not even made.
    QVERIFY(ui.StatistikPage->Chart == nullptr);

    // Entering the page later draws the first statistic in English.
    ui.Statistik1->trigger();
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(ChartOf(form).Legend, QStringLiteral("Norns"));
    QCOMPARE(ChartLabels(form), QStringList({"1.gen", "2.gen"}));
}

void LanguageTest::messagesFollowTheLanguageWhenShown() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    const auto search = [&](const QString& text) {
        ui.NornEdit->setText(text);
        QTest::keyClick(ui.NornEdit, Qt::Key_Return);
    };

    SwitchTo(form, false);
    search(QStringLiteral("Nobody"));
    SwitchTo(form, true);
    search(QStringLiteral("Niemand"));
    QCOMPARE(f.dialogs.texts(),
             QStringList({"NOBODY (still) is no Norn-name!", "NIEMAND heißt (noch) kein Norn!"}));

    // The pop-up menu of the family page takes the language as it opens.
    SwitchTo(form, false);
    emit ui.PopupMenu1->aboutToShow();
    QCOMPARE(ui.Mutter1->text(), QStringLiteral("&Mother"));
    QCOMPARE(ui.Vater1->text(), QStringLiteral("&Father"));
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
