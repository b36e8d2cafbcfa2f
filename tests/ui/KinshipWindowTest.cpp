// Kinship in the windows: the relationship window from the menu and the
// family page's pop-up, a click on a name of a chain, the language switch,
// the family page's inbreeding line, the mate suggestion, and the tree's
// marks on repeated ancestors with the pop-up command to the first one.

#include "ui/common/GameText.h"
#include "ui/kinship/RelationshipWords.h"
#include "ui/mainwindow/FamilyTreeController.h"
#include "ui/mainwindow/FamilyTreeModel.h"
#include "ui/support/InbredFamily.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeView>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// Finds the relationship dialog among the form's children by object name; it is null until a
// command has created it.
QDialog* RelationshipWindowOf(QWidget& form) {
    return form.findChild<QDialog*>("RelationshipWindow");
}

// Plain text drops the links and formatting, so tests can search the result for whole sentences.
QString ResultText(QDialog* window) {
    return window->findChild<QTextBrowser*>("RelationshipText")->toPlainText();
}

// Picks the second norn as a player does: part of its name and Enter.
void TypeSecond(QDialog* window, const QString& part) {
    auto* edit = window->findChild<QLineEdit*>("OtherEdit");
    // Focus first, so the edit handles the typed keys as the field a player is typing in.
    edit->setFocus();
    QTest::keyClicks(edit, part);
    // Return commits the partial name as the second norn; the result is read right afterwards
    // without waiting.
    QTest::keyClick(edit, Qt::Key_Return);
}

// Clicks the first link of the result whose text is `name`.
bool ClickLink(QDialog* window, const QString& name) {
    auto* browser = window->findChild<QTextBrowser*>("RelationshipText");
    // A fragment is a run of text with one character format, so a link whose text is the name
    // forms a single fragment and compares equal to it.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.text() != name)
                continue;
            QTextCursor cursor(browser->document());
            // One past the fragment's start puts the cursor inside the link rather than at its
            // boundary with the preceding text.
            cursor.setPosition(fragment.position() + 1);
            browser->setTextCursor(cursor);
            // Scrolls the browser so the link's rectangle lies within the viewport before the
            // click.
            browser->ensureCursorVisible();
            // The cursor's rectangle sits after the link's first character; two pixels to the left
            // lands on that character, in viewport coordinates like the click.
            const QPoint at = browser->cursorRect(cursor).center() - QPoint(2, 0);
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    // No anchor carries exactly this text; callers check the result with QVERIFY.
    return false;
}

} // namespace

// Each test sets the default locale to German in init, so numbers read with a decimal comma such
// as 25,00 %. Cleanup restores the system locale.
class KinshipWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void commandOpensTheWindowFromMenuAndPopup_data();
    void commandOpensTheWindowFromMenuAndPopup();
    void showsTheWaysAndAChainNameMakesItsNornCurrent();
    void languageSwitchReTextsTheWindowAndTheInbreedingLine();
    void inbreedingLineComesWithoutWaitingForIt();
    void mateSuggestionListsTheLeastRelatedFirst();
    void treeMarksRepeatedNornsAndGoesToTheFirst();
    void relationshipWords_data();
    void relationshipWords();
};

void KinshipWindowTest::commandOpensTheWindowFromMenuAndPopup_data() {
    QTest::addColumn<QString>("command");
    // Both commands must open the same window: one from the Ansicht menu, the other from the
    // family page's pop-up.
    QTest::newRow("menu Ansicht") << "Verwandtschaft1";
    QTest::newRow("family page pop-up") << "Verwandtschaft2";
}

void KinshipWindowTest::commandOpensTheWindowFromMenuAndPopup() {
    QFETCH(QString, command);
    MainWindowFixture fixture(InbredFamily);
    TNornForm& form = fixture.form();
    form.ShowNorn("Kid");
    auto* action = form.findChild<QAction*>(command);
    QVERIFY(action);
    QCOMPARE(action->text(), QString("&Verwandtschaft…"));
    action->trigger();
    QDialog* window = RelationshipWindowOf(form);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Verwandtschaft"));
    QCOMPARE(window->findChild<QLabel*>("CurrentName")->text(), QString("Kid"));
    // Until a second norn is chosen, the result only asks for one.
    QVERIFY(ResultText(window).contains("Bitte einen zweiten Norn wählen."));
    // The family page's line for the current norn, once the kinship is there.
    QTRY_COMPARE(form.findChild<QLabel*>("Inzucht")->text(), QString("Inzucht: 25,00 %"));
}

void KinshipWindowTest::showsTheWaysAndAChainNameMakesItsNornCurrent() {
    MainWindowFixture fixture(InbredFamily);
    TNornForm& form = fixture.form();
    form.ShowNorn("Kid");
    form.findChild<QAction*>("Verwandtschaft1")->trigger();
    QDialog* window = RelationshipWindowOf(form);
    // The lower-case part still finds Sis.
    TypeSecond(window, "sis"); // a-z folded, as in the parent entry
    const QString text = ResultText(window);
    // Sis is Kid's mother, and through Bro its aunt by both grandparents.
    QVERIFY2(text.contains("Sis ist Mutter und Tante von Kid."), qPrintable(text));
    QVERIFY2(text.contains("Tante über Mum und Dad:"), qPrintable(text));
    QVERIFY2(text.contains("Verwandtschaftskoeffizient: "), qPrintable(text));

    // A click on a chain's name makes that norn current on the main form.
    QVERIFY(ClickLink(window, "Bro"));
    QCOMPARE(form.currentName(), std::string("Bro"));
    // The window follows the new current norn.
    QCOMPARE(window->findChild<QLabel*>("CurrentName")->text(), QString("Bro"));
    QVERIFY2(ResultText(window).contains("Sis ist Schwester von Bro."),
             qPrintable(ResultText(window)));
    // No QTRY here: once the table's kinship has been computed, a newly current norn's line is
    // filled at once.
    QCOMPARE(form.findChild<QLabel*>("Inzucht")->text(), QString("Inzucht: 0,00 %"));
}

void KinshipWindowTest::languageSwitchReTextsTheWindowAndTheInbreedingLine() {
    MainWindowFixture fixture(InbredFamily);
    TNornForm& form = fixture.form();
    form.ShowNorn("Kid");
    form.findChild<QAction*>("Verwandtschaft1")->trigger();
    QDialog* window = RelationshipWindowOf(form);
    TypeSecond(window, "Sis");
    // The open window keeps its second norn across the switch, and the result is written anew in
    // the new language.
    form.SwitchLanguage(false);
    QCOMPARE(window->windowTitle(), QString("Relationship"));
    QCOMPARE(window->findChild<QPushButton*>("MateButton")->text(), QString("&Mate suggestion"));
    QVERIFY2(ResultText(window).contains("Sis is Kid's mother and aunt."),
             qPrintable(ResultText(window)));
    // The number keeps the decimal comma after the switch, because it follows the German locale
    // set in init and not the interface language.
    QCOMPARE(form.findChild<QLabel*>("Inzucht")->text(), QString("Inbreeding: 25,00 %"));
    form.SwitchLanguage(true);
    QVERIFY(ResultText(window).contains("Sis ist Mutter und Tante von Kid."));
}

// The family page does not wait for the kinship of the table: the line
// reads "…" until it is there, then shows F; a refresh starts it anew.
void KinshipWindowTest::inbreedingLineComesWithoutWaitingForIt() {
    MainWindowFixture fixture(InbredFamily);
    TNornForm& form = fixture.form();
    form.ShowNorn("Kid");
    auto* line = form.findChild<QLabel*>("Inzucht");
    // Either text is accepted, since the computation may finish before this check runs.
    QVERIFY(line->text() == "Inzucht: …" || line->text() == "Inzucht: 25,00 %");
    QTRY_COMPARE(line->text(), QString("Inzucht: 25,00 %"));
    form.ShowNorn("Sis");
    QCOMPARE(line->text(), QString("Inzucht: 0,00 %"));
    form.ShowNorn("Kid");
    // Refresh starts the computation anew, so the value is awaited again.
    form.Refresh();
    QTRY_COMPARE(line->text(), QString("Inzucht: 25,00 %"));
    form.SwitchLanguage(false);
    // The switch re-texts the existing value without computing it again.
    QCOMPARE(line->text(), QString("Inbreeding: 25,00 %"));
}

void KinshipWindowTest::mateSuggestionListsTheLeastRelatedFirst() {
    MainWindowFixture fixture(InbredFamily);
    TNornForm& form = fixture.form();
    form.ShowNorn("Sis"); // a mother: the mothers Mum and Sis are left out
    form.findChild<QAction*>("Verwandtschaft1")->trigger();
    QDialog* window = RelationshipWindowOf(form);
    // Asks for mates for the current norn; the list replaces the result text.
    QTest::mouseClick(window->findChild<QPushButton*>("MateButton"), Qt::LeftButton);
    const QString text = ResultText(window);
    QVERIFY2(text.contains("Partner für Sis"), qPrintable(text));
    QVERIFY(!text.contains("Mum"));
    const qsizetype pat = text.indexOf("Pat"), dad = text.indexOf("Dad"), kid = text.indexOf("Kid");
    // The text lists mates in order of suggestion, so Pat standing before Dad and Kid means Pat
    // ranks as the least related.
    QVERIFY2(pat >= 0 && dad > pat && kid > pat, qPrintable(text));
    QVERIFY(text.contains("0,00 %"));
    // A click on a mate shows how the two are related.
    QVERIFY(ClickLink(window, "Dad"));
    QVERIFY2(ResultText(window).contains("Dad ist Vater von Sis."), qPrintable(ResultText(window)));
}

void KinshipWindowTest::treeMarksRepeatedNornsAndGoesToTheFirst() {
    MainWindowFixture fixture(InbredFamily);
    TNornForm& form = fixture.form();
    MainWindowControls controls(form);
    form.findChild<QAction*>("Stammbaum1")->trigger();
    // The tree page is open after Stammbaum1, and its view's model must be a FamilyTreeModel, or
    // the cast yields null.
    QTreeView* tree = controls.TreeView1;
    auto* model = qobject_cast<FamilyTreeModel*>(tree->model());
    QVERIFY(model);
    // Top level: Mum, Dad, Pat, "?". Sis and Bro stand under Mum first,
    // again under Dad; Kid first under Mum's Sis.
    const QModelIndex mum = model->index(0, 0), dad = model->index(1, 0);
    // Row 0 under Mum and row 0 under Dad are both Sis; the second is the repeat.
    const QModelIndex firstSis = model->index(0, 0, mum), secondSis = model->index(0, 0, dad);
    QCOMPARE(secondSis.data().toString(), QString("Sis"));
    // Only repeats carry a tooltip and an icon; the first occurrence has neither.
    QVERIFY(!firstSis.data(Qt::ToolTipRole).isValid());
    QCOMPARE(secondSis.data(Qt::ToolTipRole).toString(), QString("erscheint bereits oben"));
    QVERIFY(!secondSis.data(Qt::DecorationRole).isNull());
    // One icon for every mark, not one made (and its image files read) per
    // row and per call.
    const qint64 mark = secondSis.data(Qt::DecorationRole).value<QIcon>().cacheKey();
    // An equal cacheKey on a second call shows the same shared icon is returned rather than a new
    // one.
    QCOMPARE(secondSis.data(Qt::DecorationRole).value<QIcon>().cacheKey(), mark);
    const QModelIndex firstKid = model->index(0, 0, firstSis);
    // Row 1 under Mum is Bro, whose row 0 is Kid, a repeat of Kid under Sis.
    const QModelIndex kidUnderBro = model->index(0, 0, model->index(1, 0, mum));
    QCOMPARE(kidUnderBro.data().toString(), QString("Kid"));
    QVERIFY(!firstKid.data(Qt::ToolTipRole).isValid());
    QVERIFY(kidUnderBro.data(Qt::ToolTipRole).isValid());

    // The pop-up on the repeated Sis and its command.
    auto* controller = form.findChild<FamilyTreeController*>();
    QVERIFY(controller);
    QMenu* shown = nullptr;
    // The signal hands over the menu the controller built, so the test can find its command
    // without a real right click.
    connect(controller, &FamilyTreeController::firstOccurrenceMenuShown, this,
            [&shown](QMenu* menu) { shown = menu; });
    // Expanding Dad and scrolling to the repeated Sis give it a visual rectangle, whose centre is
    // sent as the pop-up's position.
    tree->expand(dad);
    tree->scrollTo(secondSis);
    emit tree->customContextMenuRequested(tree->visualRect(secondSis).center());
    QVERIFY(shown);
    auto* command = shown->findChild<QAction*>("TreeFirstOccurrence");
    QVERIFY(command);
    QCOMPARE(command->text(), QString("&Zum ersten Vorkommen"));
    command->trigger();
    // The command moves the current index to the first occurrence under Mum.
    QCOMPARE(tree->selectionModel()->currentIndex(), firstSis);
    shown->close();

    form.SwitchLanguage(false);
    // The tooltip of an existing index follows the language switch.
    QCOMPARE(secondSis.data(Qt::ToolTipRole).toString(), QString("appears above"));
}

void KinshipWindowTest::relationshipWords_data() {
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // The sexes travel as ints so they fit a table column; NornSex(sex) converts them back.
    const int f = int(NornSex::Female), m = int(NornSex::Male), n = int(NornSex::Unknown);
    QTest::newRow("mother") << 1 << 0 << false << f << "Mutter"
                            << "mother";
    QTest::newRow("parent") << 1 << 0 << false << n << "Elternteil"
                            << "parent";
    QTest::newRow("grandfather") << 2 << 0 << false << m << "Großvater"
                                 << "grandfather";
    QTest::newRow("great-grandmother") << 3 << 0 << false << f << "Urgroßmutter"
                                       << "great-grandmother";
    // Up 2 is grandmother and each step beyond adds one great: up 7 gives 7 − 2 = 5 greats.
    QTest::newRow("five greats") << 7 << 0 << false << f << "5× Urgroßmutter"
                                 << "5× great-grandmother";
    QTest::newRow("child") << 0 << 1 << false << n << "Kind"
                           << "child";
    QTest::newRow("great-grandson") << 0 << 3 << false << m << "Urenkel"
                                    << "great-grandson";
    QTest::newRow("full sibling") << 1 << 1 << true << n << "Geschwister"
                                  << "sibling";
    QTest::newRow("half sibling") << 1 << 1 << false << n << "Halbgeschwister"
                                  << "half-sibling";
    QTest::newRow("half sister") << 1 << 1 << false << f << "Halbschwester"
                                 << "half-sister";
    // One step down from a grandparent's line gives uncle; Full marks a sibling by both parents.
    QTest::newRow("uncle") << 2 << 1 << true << m << "Onkel"
                           << "uncle";
    QTest::newRow("neutral half aunt") << 2 << 1 << false << n << "Halbtante/Halbonkel"
                                       << "half-aunt/half-uncle";
    QTest::newRow("great-aunt") << 3 << 1 << true << f << "Großtante"
                                << "great-aunt";
    // Up 4 is two steps past a grandparent, so great-great in English and Urgroß in German.
    QTest::newRow("great-great-uncle") << 4 << 1 << true << m << "Urgroßonkel"
                                       << "great-great-uncle";
    QTest::newRow("niece") << 1 << 2 << true << f << "Nichte"
                           << "niece";
    QTest::newRow("grandnephew") << 1 << 3 << true << m << "Großneffe"
                                 << "grandnephew";
    // Degree is the shorter side minus one: up 2, down 2 gives first cousin.
    QTest::newRow("first cousin") << 2 << 2 << true << m << "Cousin 1. Grades"
                                  << "first cousin";
    QTest::newRow("second cousin, female") << 3 << 3 << true << f << "Cousine 2. Grades"
                                           << "second cousin";
    QTest::newRow("half first cousin") << 2 << 2 << false << n << "Halbcousin(e) 1. Grades"
                                       << "half-first cousin";
    QTest::newRow("first cousin once removed")
        << 2 << 3 << true << n << "Cousin(e) 1. Grades, 1 Generation versetzt"
        << "first cousin once removed";
    // Up 12, down 15: the degree is 12 − 1 = 11, and 15 − 12 = 3 generations removed.
    QTest::newRow("eleventh cousin thrice removed")
        << 12 << 15 << true << n << "Cousin(e) 11. Grades, 3 Generationen versetzt"
        << "11th cousin 3 times removed";
}

void KinshipWindowTest::relationshipWords() {
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(bool, full);
    QFETCH(int, sex);
    QFETCH(QString, german);
    QFETCH(QString, english);
    // The way counts generations up to the shared ancestor and down from it; Full tells whether
    // both parents are shared.
    RelationshipWay way;
    way.Up = static_cast<std::uint32_t>(up);
    way.Down = static_cast<std::uint32_t>(down);
    way.Full = full;
    // The third argument chooses German when true and English when false.
    QCOMPARE(RelationshipWord(way, NornSex(sex), true), german);
    QCOMPARE(RelationshipWord(way, NornSex(sex), false), english);
}

QTEST_MAIN(KinshipWindowTest)
#include "KinshipWindowTest.moc"
