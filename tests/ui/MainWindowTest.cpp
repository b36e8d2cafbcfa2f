// The main window: creation and first showing, the family page and its
// navigation, the refresh, help, the info box and closing.

#include "core/support/GameFileBlobs.h"
#include "ui/app/SplashScreen.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/WindowPlacement.h"
#include "ui/mainwindow/AboutBox.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// Founders hatched from the game's eggs name egg genomes as parents, which
// have no record: their parents show as "?".
const std::vector<TestNorn> Family = {
    {"Mum", "m0000001", "316d756d", "31646164"},
    {"Dad", "d0000001", "326d756d", "32646164"},
    {"Pat", "p0000001", "336d756d", "33646164"},
    {"Ann", "a0000001", "m0000001", "d0000001"},
    {"Bob", "b0000001", "m0000001", "d0000001"},
    // A half-sister by the father only: no sibling of Ann's.
    {"Cid", "c0000001", "x0000009", "d0000001"},
    {"Kid", "k0000001", "a0000001", "p0000001"},
};

// ShowNorn takes the game's text form of a name, so the QString is converted with ToGameText
// first.
void ShowByName(TNornForm& form, const QString& name) {
    form.ShowNorn(ToGameText(name));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void splashTestsTheGameAndStartsTheSound();
    void firstShowingShowsTheFirstNorn();
    void emptyRegisterShowsEmptyLists();
    void centringFormula_data();
    void centringFormula();
    void familyPageListsTheRelatives();
    void navigationByEveryList_data();
    void navigationByEveryList();
    void unknownParentIsIgnored_data();
    void unknownParentIsIgnored();
    void partnersInOrderOfTheirLastChild();
    void duplicateNamesShowTheFirstInTableOrder();
    void highlightStaysOnTheCurrentNorn();
    void albumMarkIsPartOfTheName();
    void nornListClickOnEachPage_data();
    void nornListClickOnEachPage();
    void refreshRaisesGenerations();
    void truncatedRegisterIsReportedAndStartGoesOn();
    void registerNotOpenedEndsTheStart();
    void helpOpensTheContentsAndClosingClosesIt();
    void closingPlaysTheSoundAndReportsOnlyAnError();
    void infoBoxGreetsInTheLanguage();
    void everyControlIsNamedLabelledAndUnclipped();
};

// The splash needs at least 319 by 139 pixels, a frameless window that stays on top, and a 4000 ms
// timer. Restarting the timer at 1 ms lets the test see it hide without waiting four seconds.
void MainWindowTest::splashTestsTheGameAndStartsTheSound() {
    FakeGameFiles files = InstallationOf({});
    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    auto splash = std::make_unique<TSplashScreen>(files, sound, dialogs);
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash->width() >= 319 && splash->height() >= 139);
    QVERIFY(splash->FormCreate());
    // The sound starts once the main window is up.
    QVERIFY(sound.playedAsync.empty());
    splash->StartSound(true);
    // The sound directory "Sounds\" is relative to the main directory.
    QCOMPARE(sound.playedAsync, std::vector<std::string>{"C:\\Creatures\\Sounds\\MU08.wav"});
    QVERIFY(dialogs.shown().empty());
    QVERIFY(splash->Timer1->isActive());
    QCOMPARE(splash->Timer1->interval(), 4000);
    splash->show();
    // The timer's event, delivered by the event loop, hides the splash.
    splash->Timer1->start(1);
    QTRY_VERIFY(splash->isHidden());

    // With KeyExists false, the installation is not found.
    files.KeyExists = false;
    TSplashScreen missing(files, sound, dialogs);
    QVERIFY(!missing.FormCreate());
    QCOMPARE(dialogs.texts(), QStringList{"Creatures wurde nicht gefunden!!!"});
    // The count is still one, from the first splash, so the failed splash plays nothing.
    QCOMPARE(sound.playedAsync.size(), std::size_t(1));
}

// The first norn in table order, Mum, is shown on the family page. MaxGeneration 3 follows from
// Mum to Ann to Kid: Ann's mother is Mum and Kid's mother is Ann.
void MainWindowTest::firstShowingShowsTheFirstNorn() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QVERIFY(form.isGerman());
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Mum"));
    QCOMPARE(ui.AllNorn->text(), QStringLiteral("7 Norns:"));
    QCOMPARE(Entries(ui.NornList), (QStringList{"Mum", "Dad", "Pat", "Ann", "Bob", "Cid", "Kid"}));
    QCOMPARE(SelectedText(ui.NornList), QStringLiteral("Mum"));
    QCOMPARE(ui.NornEdit->text(), QStringLiteral("Mum"));
    QVERIFY(ui.NornEdit->font().bold());
    QCOMPARE(ui.PageControl1->currentWidget(), ui.NornSheet);
    QCOMPARE(form.currentMoniker(), std::string("m0000001"));
    QCOMPARE(form.data().MaxGeneration, 3);
    QCOMPARE(Entries(ui.ListView1), (QStringList{"1.Gen", "2.Gen", "3.Gen"}));
    QVERIFY(f.dialogs.shown().empty());
}

// With no norns the title falls back to "Norns", and only the 1.Gen item exists. The tree holds a
// single "?" row.
void MainWindowTest::emptyRegisterShowsEmptyLists() {
    MainWindowFixture f({});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(ui.AllNorn->text(), QStringLiteral("0 Norns:"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Norns"));
    QCOMPARE(ui.NornList->count(), 0);
    QCOMPARE(ui.MumList->count(), 0);
    QVERIFY(form.currentName().empty());
    QCOMPARE(Entries(ui.ListView1), QStringList{"1.Gen"});
    QCOMPARE(ui.TreeView1->model()->rowCount(), 1);
    QCOMPARE(ui.TreeView1->model()->index(0, 0).data().toString(), QStringLiteral("?"));

    // Nothing to follow on the other pages, and nothing breaks.
    ui.Generation1->trigger();
    QCOMPARE(ui.GenList->count(), 0);
    ui.Stammbaum1->trigger();
    ClickRow(ui.ListView1, 0);
    QCOMPARE(ui.GenList->count(), 0);
    ui.NornEdit->setText("x");
    QTest::keyClick(ui.NornEdit, Qt::Key_Return);
    // An unknown name typed in lower case is reported as "X".
    QCOMPARE(f.dialogs.texts(), QStringList{"X heißt (noch) kein Norn!"});
}

// For x the numbers trace as follows. (1024 - 500) / 2 = 262. The odd width gives 262.5, which
// rounds down to 262. A frame larger than the screen gives (800 - 803) / 2 = -1.5, which rounds
// toward zero to -1. On the second screen the screen's left edge is added: 1024 + 262 = 1286.
void MainWindowTest::centringFormula_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("500x450 on 1024x768")
        << QRect(0, 0, 1024, 768) << QSize(500, 450) << QPoint(262, 147);
    QTest::newRow("odd halves round down")
        << QRect(0, 0, 1025, 769) << QSize(500, 450) << QPoint(262, 147);
    QTest::newRow("larger than the screen rounds toward zero")
        << QRect(0, 0, 800, 600) << QSize(803, 605) << QPoint(-1, -14);
    QTest::newRow("second screen")
        << QRect(1024, 0, 1024, 768) << QSize(500, 450) << QPoint(1286, 147);
}

void MainWindowTest::centringFormula() {
    QFETCH(QRect, screen);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredAboveMiddle(screen, frame), topLeft);
}

// Ann's parents are Mum and Dad. Her only partner is Pat, the other parent of Kid. Bob shares both
// parents, so Bob is her only sibling. Dad's own parents are egg genomes, so he has no siblings.
void MainWindowTest::familyPageListsTheRelatives() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ShowByName(form, "Ann");
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Ann"));
    QCOMPARE(Entries(ui.MumList), QStringList{"Mum"});
    QCOMPARE(Entries(ui.DadList), QStringList{"Dad"});
    QCOMPARE(Entries(ui.PartnerList), QStringList{"Pat"});
    QCOMPARE(Entries(ui.ChildList), QStringList{"Kid"});
    QCOMPARE(Entries(ui.SisterList), QStringList{"Bob"});

    ShowByName(form, "Dad");
    QCOMPARE(Entries(ui.ChildList), (QStringList{"Ann", "Bob", "Cid"}));
    // Cid's mother moniker names no norn.
    QCOMPARE(Entries(ui.PartnerList), (QStringList{"Mum", "?"}));
    QCOMPARE(Entries(ui.SisterList), QStringList{});
}

// Each row names the norn that row 0 of that list leads to when Ann is shown.
void MainWindowTest::navigationByEveryList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("shows");
    QTest::newRow("MumList") << "MumList"
                             << "Mum";
    QTest::newRow("DadList") << "DadList"
                             << "Dad";
    QTest::newRow("PartnerList") << "PartnerList"
                                 << "Pat";
    QTest::newRow("ChildList") << "ChildList"
                               << "Kid";
    QTest::newRow("SisterList") << "SisterList"
                                << "Bob";
}

// One click must move the title, the current name, the edit field and the norn list selection
// together.
void MainWindowTest::navigationByEveryList() {
    QFETCH(QString, list);
    QFETCH(QString, shows);
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ShowByName(form, "Ann");
    auto* view = form.findChild<NameListBox*>(list);
    QVERIFY(view != nullptr);
    ClickRow(view, 0);
    QCOMPARE(form.windowTitle(), "Sippora/" + shows);
    QCOMPARE(QString::fromStdString(form.currentName()), shows);
    QCOMPARE(ui.NornEdit->text(), shows);
    QCOMPARE(SelectedText(ui.NornList), shows);
}

// These are the lists that show a "?" for Dad: two from his egg-genome parents and one from Cid's
// unknown mother.
void MainWindowTest::unknownParentIsIgnored_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("MumList") << "MumList";
    QTest::newRow("DadList") << "DadList";
    QTest::newRow("PartnerList") << "PartnerList";
}

void MainWindowTest::unknownParentIsIgnored() {
    QFETCH(QString, list);
    // Dad's parents are egg genomes; his partners are Mum and the unknown
    // mother of Cid.
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ShowByName(form, "Dad");
    auto* view = form.findChild<NameListBox*>(list);
    // firstEqual gives the row of "?", or -1 when there is none.
    const int unknown = view->names().firstEqual("?");
    QVERIFY(unknown >= 0);
    ClickRow(view, unknown);
    // Clicking "?" leaves no selection and keeps Dad shown.
    QCOMPARE(view->selectedRow(), -1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Dad"));
    QCOMPARE(form.currentName(), std::string("Dad"));
}

// Dad is first in table order, so he is shown at the start. The partner order traces as A after
// C1, then A, B after C2, then B, A after C3, since the partner met again moves to the end. C4
// adds "?" and C5 adds no second one.
void MainWindowTest::partnersInOrderOfTheirLastChild() {
    // A father of three children by A, B, A: the partner met again moves to
    // the end. Two children without a known mother give one "?".
    MainWindowFixture f({{"Dad", "d0000001", "", ""},
                         {"A", "a0000001", "", ""},
                         {"B", "b0000001", "", ""},
                         {"C1", "c0000001", "a0000001", "d0000001"},
                         {"C2", "c0000002", "b0000001", "d0000001"},
                         {"C3", "c0000003", "a0000001", "d0000001"},
                         {"C4", "c0000004", "x0000009", "d0000001"},
                         {"C5", "c0000005", "x0000009", "d0000001"}});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(Entries(ui.PartnerList), (QStringList{"B", "A", "?"}));
    QCOMPARE(Entries(ui.ChildList), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
}

// Kid's mother is the second Eve, e0000002. Clicking her name in MumList still shows e0000001, and
// the child list comes out empty because Kid belongs to the other Eve.
void MainWindowTest::duplicateNamesShowTheFirstInTableOrder() {
    // Two norns called Eve: every navigation by name shows the first; the
    // second is no sibling of hers by the shared name.
    MainWindowFixture f({{"Mum", "m0000001", "", ""},
                         {"Eve", "e0000001", "m0000001", ""},
                         {"Eve", "e0000002", "m0000001", ""},
                         {"Sis", "s0000001", "m0000001", ""},
                         {"Kid", "k0000001", "e0000002", ""}});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ShowByName(form, "Kid");
    ClickRow(ui.MumList, 0);
    QCOMPARE(form.currentMoniker(), std::string("e0000001"));
    QCOMPARE(Entries(ui.SisterList), QStringList{"Sis"});
    QCOMPARE(Entries(ui.ChildList), QStringList{});
    // Row 1 of the norn list is the first Eve.
    QCOMPARE(ui.NornList->selectedRow(), 1);
}

// The name "Joanna" contains ANN.
void MainWindowTest::highlightStaysOnTheCurrentNorn() {
    // Joanna above Ann: the family page shows Ann and the highlight is on
    // Ann's own entry, not on the first entry that contains ANN.
    MainWindowFixture f({{"Joanna", "j0000001", "", ""}, {"Ann", "a0000001", "", ""}});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ClickRow(ui.NornList, 1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Ann"));
    QCOMPARE(ui.NornList->selectedRow(), 1);
}

void MainWindowTest::albumMarkIsPartOfTheName() {
    FakeGameFiles files = InstallationOf({{"Mum", "m0000001", "", ""},
                                          {"Kid", "k0000001", "m0000001", ""},
                                          {"Mum", "m0000002", "", ""}});
    // The album lists the name "Mum". The mark " +" then shows as part of that name in the title,
    // the edit field and the MumList.
    files.Files[std::string(MainDirectory) + "Album"] = fixtures::funeralKitAlbum({"Mum"});
    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    MainWindowControls ui(form);
    QCOMPARE(form.FormCreate(), FormCreateOutcome::Created);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Mum +"));
    QCOMPARE(ui.NornEdit->text(), QStringLiteral("Mum +"));
    QCOMPARE(Entries(ui.ChildList), QStringList{"Kid"});
    ClickRow(ui.ChildList, 0);
    QCOMPARE(Entries(ui.MumList), QStringList{"Mum +"});
    ClickRow(ui.MumList, 0);
    // Following "Mum +" from Kid's MumList leads back to m0000001, the first Mum in table order.
    // It does not lead to m0000002.
    QCOMPARE(form.currentMoniker(), std::string("m0000001"));
}

void MainWindowTest::nornListClickOnEachPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shows");
    QTest::newRow("family page") << "NornSheet"
                                 << "Kid";
    QTest::newRow("tree page") << "StammSheet"
                               << "Kid";
    QTest::newRow("generation page") << "GenSheet"
                                     << "Kid";
    QTest::newRow("statistics page keeps the current norn") << "Statistik"
                                                            << "Mum";
}

// Row 6 of the norn list is Kid, last in table order. The tree page also selects Kid in the tree,
// and the generation page selects 3.Gen and Kid within it. The statistics page leaves the current
// norn unchanged.
void MainWindowTest::nornListClickOnEachPage() {
    QFETCH(QString, page);
    QFETCH(QString, shows);
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.PageControl1->setCurrentWidget(form.findChild<QWidget*>(page));
    ClickRow(ui.NornList, 6);
    QCOMPARE(form.windowTitle(), "Sippora/" + shows);
    QCOMPARE(SelectedText(ui.NornList), shows);
    if (page == "StammSheet") {
        QCOMPARE(SelectedText(ui.TreeView1), QStringLiteral("Kid"));
    }
    if (page == "GenSheet") {
        QCOMPARE(SelectedText(ui.ListView1), QStringLiteral("3.Gen"));
        QCOMPARE(SelectedText(ui.GenList), QStringLiteral("Kid"));
    }
}

void MainWindowTest::refreshRaisesGenerations() {
    // C, B, A with A the mother of B and B the mother of C: the start's
    // single pass gives C generation 2; F3 raises it to 3 and the tree
    // is built anew.
    MainWindowFixture f({{"C", "c0000001", "b0000001", ""},
                         {"B", "b0000001", "a0000001", ""},
                         {"A", "a0000001", "", ""}});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(form.data().record(1).Generation, 2);
    QTest::keyClick(&form, Qt::Key_F3);
    QCOMPARE(form.data().record(1).Generation, 3);
    // The generation items stay as made at the start.
    QCOMPARE(form.data().MaxGeneration, 2);
    QCOMPARE(ui.ListView1->model()->rowCount(), 2);
    // The family page keeps what it shows, and the hourglass is gone.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/C"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowTest::truncatedRegisterIsReportedAndStartGoesOn() {
    FakeGameFiles files =
        InstallationOf({{"Mum", "m0000001", "", ""}, {"Kid", "k0000001", "m0000001", ""}});
    Bytes& bytes = files.Files[std::string(MainDirectory) + "The Register"];
    // The start goes on with the two complete entries, reporting one error dialog. It shows 2
    // norns and two generations.
    bytes[0] = 3; // promises a third entry that is not there
    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    MainWindowControls ui(form);
    QCOMPARE(form.FormCreate(), FormCreateOutcome::Created);
    QCOMPARE(dialogs.shown().size(), std::size_t(1));
    QCOMPARE(dialogs.shown()[0].kind, QStringLiteral("error"));
    QVERIFY(!dialogs.shown()[0].text.isEmpty());
    form.show();
    QCOMPARE(ui.AllNorn->text(), QStringLiteral("2 Norns:"));
    QCOMPARE(Entries(ui.ChildList), QStringList{"Kid"});
    QCOMPARE(Entries(ui.ListView1), (QStringList{"1.Gen", "2.Gen"}));
}

void MainWindowTest::registerNotOpenedEndsTheStart() {
    FakeGameFiles files = InstallationOf({});
    // With no files at all the register cannot be opened, so FormCreate returns RegisterNotOpened
    // and shows the message.
    files.Files.clear();
    testing::TestDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    MainWindowControls ui(form);
    QCOMPARE(form.FormCreate(), FormCreateOutcome::RegisterNotOpened);
    QCOMPARE(dialogs.texts(), QStringList{"Fehler beim Öffnen der Datei Nr.1!!!"});
}

// The menu item and the button each open the German contents page. After switching to English the
// page becomes en.html#Inh. Closing the window also closes the help.
void MainWindowTest::helpOpensTheContentsAndClosingClosesIt() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.Hilfe2->trigger();
    QTest::mouseClick(ui.HilfeBit, Qt::LeftButton);
    // The contents in the language of the moment.
    form.SwitchLanguage(false);
    ui.Hilfe2->trigger();
    QCOMPARE(f.help.opened, (QStringList{"de.html#Inh", "de.html#Inh", "en.html#Inh"}));
    QVERIFY(f.dialogs.shown().empty());
    form.SwitchLanguage(true);
    ui.Schlieen1->trigger();
    QVERIFY(!f.help.open);
    QVERIFY(!form.isVisible());

    f.help.pagesMissing = true;
    ui.Hilfe2->trigger();
    // The missing-help message is in German because the language was switched back before closing.
    QCOMPARE(f.dialogs.texts(), QStringList{"Die Hilfe wurde nicht gefunden!"});
}

// A normal close plays the sound synchronously, shows no dialog and closes the help once. When the
// sync sound fails in English, only the English error is shown, and the window still closes.
void MainWindowTest::closingPlaysTheSoundAndReportsOnlyAnError() {
    {
        MainWindowFixture f(Family);
        f.form().close();
        // "Sounds\" is relative to the main directory.
        QCOMPARE(f.sound.playedSync, std::vector<std::string>{"C:\\Creatures\\Sounds\\hrpd.wav"});
        QVERIFY(f.dialogs.shown().empty());
        QCOMPARE(f.help.closed, 1);
    }
    {
        MainWindowFixture f(Family);
        f.sound.failSync = true;
        f.form().SwitchLanguage(false);
        f.form().close();
        QCOMPARE(f.dialogs.texts(), QStringList{"Error on initializing sound!"});
        QCOMPARE(f.help.closed, 1);
        QVERIFY(!f.form().isVisible());
    }
}

void MainWindowTest::infoBoxGreetsInTheLanguage() {
    for (const bool german : {true, false}) {
        TAboutBox box(german);
        QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(box.Product->text(), QStringLiteral("Sippora"));
        QCOMPARE(box.Comment->text(), german ? QStringLiteral("Fröhliches 'Nornen'!")
                                             : QStringLiteral("Happy 'Norning'!"));
        QVERIFY(box.OKButton->isDefault());
        // The comment text must end inside the panel's contents.
        QVERIFY(box.Comment->geometry().bottom() <= box.Panel1->contentsRect().bottom());
    }
    // The button and the menu item show it modally; OK closes it.
    MainWindowFixture f(Family);
    bool seen = false;
    // The zero-delay timer fires inside the about box's modal loop. Clicking OK there lets the
    // click on InfoBit return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = true;
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainWindowControls(f.form()).InfoBit, Qt::LeftButton);
    QVERIFY(seen);
}

void MainWindowTest::everyControlIsNamedLabelledAndUnclipped() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    // German is the checked language from the start, and F3 is the shortcut of the refresh.
    QVERIFY(ui.Deutsch1->isChecked());
    QCOMPARE(ui.Aktualisieren1->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(ui.Geschw->text(), QStringLiteral("Geschwister:"));

    const QStringList names = {"AllNorn",   "NornList",  "PageControl1", "CheckBox",   "Bevel1",
                               "Image1",    "Image2",    "Image3",       "FotoBit",    "HilfeBit",
                               "InfoBit",   "NornSheet", "Aktuell",      "NornEdit",   "Mutter",
                               "MumList",   "Partner",   "PartnerList",  "Vater",      "DadList",
                               "Kinder",    "ChildList", "Geschw",       "SisterList", "StammSheet",
                               "TreeView1", "GenSheet",  "ListView1",    "GenList",    "Image4",
                               "Image5",    "Statistik"};
    // Each listed widget must be found by its object name. The failing name is printed.
    for (const QString& name : names) {
        QVERIFY2(form.findChild<QWidget*>(name) != nullptr, qPrintable(name));
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.NornList, ui.NornEdit, ui.MumList, ui.DadList, ui.PartnerList, ui.ChildList,
             ui.SisterList, ui.TreeView1, ui.ListView1, ui.GenList, ui.CheckBox, ui.HilfeBit}) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    // No text is clipped by the scaled design.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui.CheckBox, ui.FotoBit, ui.HilfeBit, ui.InfoBit}) {
        // A width below the size hint would clip the control's text.
        QVERIFY2(control->width() >= control->sizeHint().width(),
                 qPrintable(control->objectName()));
    }
    QVERIFY(ui.AllNorn->width() >= ui.AllNorn->sizeHint().width());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
