// What a run keeps for the next one: the window's position, the order of
// the list, live refresh, the last norn shown and the language the player
// chose. Each test starts from empty settings in the test program's own
// temporary settings folder.

#include "ui/common/NameListBox.h"
#include "ui/common/WindowPlacement.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/mainwindow/ProgramSettings.h"
#include "ui/support/GameFolderWindow.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// Looks the live-refresh item up by object name; it returns null if the form has no action of that
// name, and every caller triggers or reads it without a check.
QAction* LiveRefresh1(TNornForm& form) {
    return form.findChild<QAction*>("LiveRefresh1");
}

} // namespace

// Each test builds a window on the ParentsAndKid register around a ProgramSettings object. What it
// asserts is what the form read from those settings or wrote into them.
class KeptSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void whatARunKeepsTheNextOneRestores();
    void nothingKeptStartsAsDesigned();
    void aLastNornNoLongerThereGivesWayToTheFirst();
    void positionOnlyWhereTheScreensReach_data();
    void positionOnlyWhereTheScreensReach();
    void onlyThePlayersLanguageIsKept();
};

// Qt Test calls init before every test function and every data row. Without the clear, a position
// or last norn kept by an earlier test would carry into the next one.
void KeptSettingsTest::init() {
    ProgramSettings().clear();
}

void KeptSettingsTest::whatARunKeepsTheNextOneRestores() {
    ProgramSettings settings;
    {
        // The inner block destroys the first window before the second is built, so whatever the
        // form writes on closing is in the settings when the next run reads them.
        GameFolderWindow window(ParentsAndKid, &settings);
        TNornForm& form = window.form();
        const MainWindowControls c(form);
        form.ShowNorn("Kid");
        c.Alphabetisch1->trigger();
        LiveRefresh1(form)->trigger();
        form.move(30, 40);
        // QTRY_COMPARE keeps processing events until the form reports the new position or a
        // timeout passes.
        QTRY_COMPARE(form.pos(), QPoint(30, 40));
        form.close();
    }
    // The last norn is kept as moniker and name together; k0000001 is Kid's moniker in
    // ParentsAndKid.
    QCOMPARE(settings.lastNorn(), std::optional(ShownNorn{"k0000001", "Kid"}));

    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    QCOMPARE(form.currentName(), std::string("Kid"));
    QCOMPARE(c.NornEdit->text(), QStringLiteral("Kid"));
    QCOMPARE(SelectedText(c.NornList), QStringLiteral("Kid"));
    QVERIFY(c.CheckBox->isChecked());
    QVERIFY(c.Alphabetisch1->isChecked());
    // Alphabetical order, against the register's order Mum, Dad, Kid that a run with nothing kept
    // shows.
    QCOMPARE(Entries(c.NornList), (QStringList{"Dad", "Kid", "Mum"}));
    // Live refresh starts checked, and the trigger above unchecked it, so an unchecked item means
    // the toggled state was restored.
    QVERIFY(!LiveRefresh1(form)->isChecked());
    QCOMPARE(form.pos(), QPoint(30, 40));
    QVERIFY(window.dialogs.shown().empty());
}

void KeptSettingsTest::nothingKeptStartsAsDesigned() {
    ProgramSettings settings;
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    // With no last norn kept, the first norn of the register becomes current.
    QCOMPARE(form.currentName(), std::string("Mum"));
    QVERIFY(!c.CheckBox->isChecked());
    QCOMPARE(Entries(c.NornList), (QStringList{"Mum", "Dad", "Kid"}));
    QVERIFY(LiveRefresh1(form)->isChecked());
    QVERIFY(form.isGerman());
}

void KeptSettingsTest::aLastNornNoLongerThereGivesWayToTheFirst() {
    ProgramSettings settings;
    // The same name under another moniker is another norn.
    settings.setLastNorn({"k0000002", "Kid"});
    // The register's Kid has moniker k0000001, so the kept pair matches no norn and Mum, the
    // first, is shown.
    GameFolderWindow window(ParentsAndKid, &settings);
    QCOMPARE(window.form().currentName(), std::string("Mum"));
}

void KeptSettingsTest::positionOnlyWhereTheScreensReach_data() {
    QTest::addColumn<QPoint>("kept");
    QTest::addColumn<bool>("restored");
    // Rows are placed against the available area of the primary screen, the part a window may
    // occupy.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("on the screen") << screen.topLeft() + QPoint(5, 7) << true;
    QTest::newRow("far off") << QPoint(20000, 20000) << false;
    // Forty pixels left of the area's edge leaves part of the window outside it, so the kept
    // position is dropped.
    QTest::newRow("partly off to the left") << screen.topLeft() + QPoint(-40, 10) << false;
    // Twenty pixels above the bottom edge is too little room for the window's height, so it would
    // reach below.
    QTest::newRow("partly below") << QPoint(screen.left() + 5, screen.bottom() - 20) << false;
}

void KeptSettingsTest::positionOnlyWhereTheScreensReach() {
    QFETCH(QPoint, kept);
    QFETCH(bool, restored);
    ProgramSettings settings;
    settings.setWindowPosition(kept);
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    // The expected fallback is what CentredAboveMiddle gives for the primary screen's full
    // geometry and the form's frame size.
    const QPoint centred = CentredAboveMiddle(QGuiApplication::primaryScreen()->geometry(),
                                              form.frameGeometry().size());
    QCOMPARE(form.pos(), restored ? kept : centred);
}

// The language the player picks in the menu is kept; a switch by the
// program (the command line's --language) is not.
void KeptSettingsTest::onlyThePlayersLanguageIsKept() {
    ProgramSettings settings;
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    // A direct call, as the program makes, leaves the kept language empty; the negation checks
    // that the optional holds no value.
    form.SwitchLanguage(false);
    QVERIFY(!settings.german());
    c.Deutsch1->trigger();
    QCOMPARE(settings.german(), std::optional(true));
    c.English1->trigger();
    // English is kept as an explicit false, which differs from no value at all.
    QCOMPARE(settings.german(), std::optional(false));
    QVERIFY(!form.isGerman());
}

QTEST_MAIN(KeptSettingsTest)
#include "KeptSettingsTest.moc"
