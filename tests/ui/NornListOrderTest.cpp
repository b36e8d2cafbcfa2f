// NornList in table and alphabetical order, kept in step between the check
// box and the menu item, and the name search in NornEdit.

#include "ui/common/NameListBox.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

const std::vector<TestNorn> Names = {
    {"bob", "b0000001", "", ""},      {"Jenny", "j0000001", "", ""}, {"Anna +", "a0000001", "", ""},
    {"\xC4rger", "x0000001", "", ""}, {"Carl", "c0000001", "", ""},  {"alice", "a0000002", "", ""},
};

const QStringList TableOrder = {"bob", "Jenny", "Anna +", "Ärger", "Carl", "alice"};
const QStringList Alphabetical = {"alice", "Anna +", "Ärger", "bob", "Carl", "Jenny"};

// Sets the text of NornEdit and presses Return, which starts the name search; a fresh
// MainWindowControls is built over the form on each call.
void Search(TNornForm& form, const QString& text) {
    MainWindowControls ui(form);
    ui.NornEdit->setText(text);
    QTest::keyClick(ui.NornEdit, Qt::Key_Return);
}

} // namespace

class NornListOrderTest : public QObject {
    Q_OBJECT

private slots:
    void checkBoxAndMenuStayInStep_data();
    void checkBoxAndMenuStayInStep();
    void switchingSelectsTheCurrentNorn();
    void switchingOffOnTheTreePageSelectsTheNode();
    void searchFindsTheFirstEntryContainingTheText_data();
    void searchFindsTheFirstEntryContainingTheText();
    void failedSearchQuotesTheText_data();
    void failedSearchQuotesTheText();
};

// Each step toggles the order once, so the expected state after a step is whether the steps so far
// are odd in number, whichever control took them.
void NornListOrderTest::checkBoxAndMenuStayInStep_data() {
    // Each step: 'c' clicks the check box, 'm' the menu item.
    QTest::addColumn<QString>("steps");
    QTest::newRow("check box on") << "c";
    QTest::newRow("menu on") << "m";
    QTest::newRow("check box on, menu off") << "cm";
    QTest::newRow("menu on, check box off") << "mc";
    QTest::newRow("menu on and off") << "mm";
    QTest::newRow("mixed five times") << "cmmcm";
}

// on flips with every step, whichever control was used, so the check box and the menu item must
// always report the same state and the list must follow it. The selection stays on bob, the norn
// shown from the start, because switching the order does not change the current norn.
void NornListOrderTest::checkBoxAndMenuStayInStep() {
    QFETCH(QString, steps);
    MainWindowFixture f(Names);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    bool on = false;
    for (const QChar step : steps) {
        if (step == u'c') {
            QTest::mouseClick(ui.CheckBox, Qt::LeftButton);
        } else {
            // trigger() on the checkable action toggles its checked state just as a click in the
            // menu would.
            ui.Alphabetisch1->trigger();
        }
        on = !on;
        QCOMPARE(ui.CheckBox->isChecked(), on);
        QCOMPARE(ui.Alphabetisch1->isChecked(), on);
        QCOMPARE(Entries(ui.NornList), on ? Alphabetical : TableOrder);
        QCOMPARE(SelectedText(ui.NornList), QStringLiteral("bob"));
    }
    // Switching the order redraws nothing on the family page.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/bob"));
}

// Clicking row 5 in table order makes alice current. Each switch must move the selection to where
// that norn now stands: row 0 alphabetically and row 5 back in table order.
void NornListOrderTest::switchingSelectsTheCurrentNorn() {
    MainWindowFixture f(Names);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ClickRow(ui.NornList, 5);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/alice"));
    // The current norn is the alphabetically first: the top entry.
    ui.CheckBox->setChecked(true);
    QCOMPARE(ui.NornList->selectedRow(), 0);
    ui.CheckBox->setChecked(false);
    QCOMPARE(ui.NornList->selectedRow(), 5);
}

// Row 2 of the alphabetical list is Ärger. After the tree page shows Ärger selected, the tree's
// selection is cleared, so the last two checks prove that switching the order reselects the
// current norn in both views rather than that an old selection survived.
void NornListOrderTest::switchingOffOnTheTreePageSelectsTheNode() {
    MainWindowFixture f(Names);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.CheckBox->setChecked(true);
    ClickRow(ui.NornList, 2); // Ärger
    ui.Stammbaum1->trigger();
    QCOMPARE(SelectedText(ui.TreeView1), QStringLiteral("Ärger"));
    ui.TreeView1->clearSelection();
    ui.Alphabetisch1->trigger();
    QCOMPARE(SelectedText(ui.NornList), QStringLiteral("Ärger"));
    QCOMPARE(SelectedText(ui.TreeView1), QStringLiteral("Ärger"));
}

// The search walks the rows in their current order from the top. With "nn", Jenny is found first
// in table order and Anna + first alphabetically. Only a-z are compared without case, so "ann" and
// "CARL" match, while "Är" matches only because it is typed in the name's own case.
void NornListOrderTest::searchFindsTheFirstEntryContainingTheText_data() {
    QTest::addColumn<bool>("alphabetical");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::newRow("nn in table order") << false << "nn"
                                       << "Jenny";
    QTest::newRow("nn alphabetical") << true << "nn"
                                     << "Anna +";
    QTest::newRow("a-z folded, mark shown") << false << "ann"
                                            << "Anna +";
    QTest::newRow("whole name") << false << "CARL"
                                << "Carl";
    QTest::newRow("umlaut as typed") << false << "Är"
                                     << "Ärger";
}

// A successful search shows no dialog, makes the found norn current (seen in the title), writes
// its full name into NornEdit and selects its row.
void NornListOrderTest::searchFindsTheFirstEntryContainingTheText() {
    QFETCH(bool, alphabetical);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    MainWindowFixture f(Names);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.CheckBox->setChecked(alphabetical);
    Search(form, typed);
    QVERIFY(f.dialogs.shown().empty());
    QCOMPARE(form.windowTitle(), "Sippora/" + found);
    QCOMPARE(ui.NornEdit->text(), found);
    QCOMPARE(SelectedText(ui.NornList), found);
}

// As the expected messages show, the quoted text is upper-cased in a-z only ("är" becomes "äR")
// and cut to its first 50 characters: 10 x and 50 y give 10 X and 40 Y. An empty text leaves only
// the message's tail. A character the game's code page lacks still appears as typed.
void NornListOrderTest::failedSearchQuotesTheText_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString sixty = QString(10, u'x') + QString(50, u'y');
    QTest::newRow("lower-case umlaut is not folded") << true << "är"
                                                     << "äR heißt (noch) kein Norn!";
    QTest::newRow("empty text") << true << ""
                                << " heißt (noch) kein Norn!";
    QTest::newRow("empty text, English") << false << ""
                                         << " (still) is no Norn-name!";
    QTest::newRow("60 characters quote the first 50")
        << true << sixty << QString(10, u'X') + QString(40, u'Y') + " heißt (noch) kein Norn!";
    QTest::newRow("character outside the game's code page")
        << false << QStringLiteral("b\u65e5") << QStringLiteral("B\u65e5 (still) is no Norn-name!");
}

// Every failed search shows exactly one information dialog. Afterwards NornEdit shows the current
// norn's name again and the current moniker is unchanged.
void NornListOrderTest::failedSearchQuotesTheText() {
    QFETCH(bool, german);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MainWindowFixture f(Names);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    form.SwitchLanguage(german);
    Search(form, typed);
    QCOMPARE(f.dialogs.shown().size(), std::size_t(1));
    QCOMPARE(f.dialogs.shown()[0].kind, QStringLiteral("information"));
    QCOMPARE(f.dialogs.shown()[0].text, message);
    // The current norn's name comes back; the current norn stays.
    QCOMPARE(ui.NornEdit->text(), QStringLiteral("bob"));
    QCOMPARE(form.currentMoniker(), std::string("b0000001"));
}

QTEST_MAIN(NornListOrderTest)
#include "NornListOrderTest.moc"
