// The main window: creation and first showing, the family page and its
// navigation, the refresh, help, the info box and closing.

#include "core/support/GameFileBlobs.h"
#include "ui/app/AboutBox.h"
#include "ui/app/SplashScreen.h"
#include "ui/common/NameListBox.h"
#include "ui/common/WindowPlacement.h"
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

void ShowByName(TNornForm& form, const QString& name) {
    form.NornEdit->setText(name);
    form.ShowNornByName();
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

void MainWindowTest::splashTestsTheGameAndStartsTheSound() {
    FakeGameFiles files = InstallationOf({});
    RecordingDialogs dialogs;
    RecordingSound sound;
    auto splash = std::make_unique<TSplashScreen>(files, sound, dialogs);
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash->width() >= 319 && splash->height() >= 139);
    QVERIFY(splash->FormCreate());
    // The sound directory "Sounds\" is relative to the main directory.
    QCOMPARE(sound.playedAsync, std::vector<std::string>{"C:\\Creatures\\Sounds\\MU08.wav"});
    QVERIFY(dialogs.shown.empty());
    QVERIFY(splash->Timer1->isActive());
    QCOMPARE(splash->Timer1->interval(), 4000);
    splash->show();
    // The timer's event, delivered by the event loop, hides the splash.
    splash->Timer1->start(1);
    QTRY_VERIFY(splash->isHidden());

    files.KeyExists = false;
    TSplashScreen missing(files, sound, dialogs);
    QVERIFY(!missing.FormCreate());
    QCOMPARE(dialogs.texts(), QStringList{"Creatures wurde nicht gefunden!!!"});
    QCOMPARE(sound.playedAsync.size(), std::size_t(1));
}

void MainWindowTest::firstShowingShowsTheFirstNorn() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    QVERIFY(form.IsGerman);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Mum"));
    QCOMPARE(form.AllNorn->text(), QStringLiteral("7 Norns:"));
    QCOMPARE(Entries(form.NornList),
             (QStringList{"Mum", "Dad", "Pat", "Ann", "Bob", "Cid", "Kid"}));
    QCOMPARE(SelectedText(form.NornList), QStringLiteral("Mum"));
    QCOMPARE(form.NornEdit->text(), QStringLiteral("Mum"));
    QVERIFY(form.NornEdit->font().bold());
    QCOMPARE(form.PageControl1->currentWidget(), form.NornSheet);
    QCOMPARE(form.CurrentMoniker, std::string("m0000001"));
    QCOMPARE(form.Data.MaxGeneration, 3);
    QCOMPARE(Entries(form.ListView1), (QStringList{"1.Gen", "2.Gen", "3.Gen"}));
    QVERIFY(f.dialogs.shown.empty());
}

void MainWindowTest::emptyRegisterShowsEmptyLists() {
    MainWindowFixture f({});
    TNornForm& form = f.form();
    QCOMPARE(form.AllNorn->text(), QStringLiteral("0 Norns:"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Norns"));
    QCOMPARE(form.NornList->count(), 0);
    QCOMPARE(form.MumList->count(), 0);
    QVERIFY(form.CurrentName.empty());
    QCOMPARE(Entries(form.ListView1), QStringList{"1.Gen"});
    QCOMPARE(form.TreeView1->model()->rowCount(), 1);
    QCOMPARE(form.TreeView1->model()->index(0, 0).data().toString(), QStringLiteral("?"));

    // Nothing to follow on the other pages, and nothing breaks.
    form.Generation1Click();
    QCOMPARE(form.GenList->count(), 0);
    form.Stammbaum1Click();
    ClickRow(form.ListView1, 0);
    QCOMPARE(form.GenList->count(), 0);
    form.NornEdit->setText("x");
    QTest::keyClick(form.NornEdit, Qt::Key_Return);
    QCOMPARE(f.dialogs.texts(), QStringList{"X heißt (noch) kein Norn!"});
}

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

void MainWindowTest::familyPageListsTheRelatives() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    ShowByName(form, "Ann");
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Ann"));
    QCOMPARE(Entries(form.MumList), QStringList{"Mum"});
    QCOMPARE(Entries(form.DadList), QStringList{"Dad"});
    QCOMPARE(Entries(form.PartnerList), QStringList{"Pat"});
    QCOMPARE(Entries(form.ChildList), QStringList{"Kid"});
    QCOMPARE(Entries(form.SisterList), QStringList{"Bob"});

    ShowByName(form, "Dad");
    QCOMPARE(Entries(form.ChildList), (QStringList{"Ann", "Bob", "Cid"}));
    // Cid's mother moniker names no norn.
    QCOMPARE(Entries(form.PartnerList), (QStringList{"Mum", "?"}));
    QCOMPARE(Entries(form.SisterList), QStringList{});
}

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

void MainWindowTest::navigationByEveryList() {
    QFETCH(QString, list);
    QFETCH(QString, shows);
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    ShowByName(form, "Ann");
    auto* view = form.findChild<NameListBox*>(list);
    QVERIFY(view != nullptr);
    ClickRow(view, 0);
    QCOMPARE(form.windowTitle(), "Sippora/" + shows);
    QCOMPARE(QString::fromStdString(form.CurrentName), shows);
    QCOMPARE(form.NornEdit->text(), shows);
    QCOMPARE(SelectedText(form.NornList), shows);
}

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
    ShowByName(form, "Dad");
    auto* view = form.findChild<NameListBox*>(list);
    const int unknown = view->names().firstEqual("?");
    QVERIFY(unknown >= 0);
    ClickRow(view, unknown);
    QCOMPARE(view->selectedRow(), -1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Dad"));
    QCOMPARE(form.CurrentName, std::string("Dad"));
}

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
    QCOMPARE(Entries(form.PartnerList), (QStringList{"B", "A", "?"}));
    QCOMPARE(Entries(form.ChildList), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
}

void MainWindowTest::duplicateNamesShowTheFirstInTableOrder() {
    // Two norns called Eve: every navigation by name shows the first; the
    // second is no sibling of hers by the shared name.
    MainWindowFixture f({{"Mum", "m0000001", "", ""},
                         {"Eve", "e0000001", "m0000001", ""},
                         {"Eve", "e0000002", "m0000001", ""},
                         {"Sis", "s0000001", "m0000001", ""},
                         {"Kid", "k0000001", "e0000002", ""}});
    TNornForm& form = f.form();
    ShowByName(form, "Kid");
    ClickRow(form.MumList, 0);
    QCOMPARE(form.CurrentMoniker, std::string("e0000001"));
    QCOMPARE(Entries(form.SisterList), QStringList{"Sis"});
    QCOMPARE(Entries(form.ChildList), QStringList{});
    QCOMPARE(form.NornList->selectedRow(), 1);
}

void MainWindowTest::highlightStaysOnTheCurrentNorn() {
    // Joanna above Ann: the family page shows Ann and the highlight is on
    // Ann's own entry, not on the first entry that contains ANN.
    MainWindowFixture f({{"Joanna", "j0000001", "", ""}, {"Ann", "a0000001", "", ""}});
    TNornForm& form = f.form();
    ClickRow(form.NornList, 1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Ann"));
    QCOMPARE(form.NornList->selectedRow(), 1);
}

void MainWindowTest::albumMarkIsPartOfTheName() {
    FakeGameFiles files = InstallationOf({{"Mum", "m0000001", "", ""},
                                          {"Kid", "k0000001", "m0000001", ""},
                                          {"Mum", "m0000002", "", ""}});
    files.Files[std::string(MainDirectory) + "Album"] = fixtures::funeralKitAlbum({"Mum"});
    RecordingDialogs dialogs;
    RecordingSound sound;
    RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    QCOMPARE(form.FormCreate(), FormCreateOutcome::Created);
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Mum +"));
    QCOMPARE(form.NornEdit->text(), QStringLiteral("Mum +"));
    QCOMPARE(Entries(form.ChildList), QStringList{"Kid"});
    ClickRow(form.ChildList, 0);
    QCOMPARE(Entries(form.MumList), QStringList{"Mum +"});
    ClickRow(form.MumList, 0);
    QCOMPARE(form.CurrentMoniker, std::string("m0000001"));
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

void MainWindowTest::nornListClickOnEachPage() {
    QFETCH(QString, page);
    QFETCH(QString, shows);
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    form.PageControl1->setCurrentWidget(form.findChild<QWidget*>(page));
    ClickRow(form.NornList, 6);
    QCOMPARE(form.windowTitle(), "Sippora/" + shows);
    QCOMPARE(SelectedText(form.NornList), shows);
    if (page == "StammSheet") {
        QCOMPARE(SelectedText(form.TreeView1), QStringLiteral("Kid"));
    }
    if (page == "GenSheet") {
        QCOMPARE(SelectedText(form.ListView1), QStringLiteral("3.Gen"));
        QCOMPARE(SelectedText(form.GenList), QStringLiteral("Kid"));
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
    QCOMPARE(form.Data.Record(1).Generation, 2);
    QTest::keyClick(&form, Qt::Key_F3);
    QCOMPARE(form.Data.Record(1).Generation, 3);
    // The generation items stay as made at the start.
    QCOMPARE(form.Data.MaxGeneration, 2);
    QCOMPARE(form.ListView1->model()->rowCount(), 2);
    // The family page keeps what it shows, and the hourglass is gone.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/C"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainWindowTest::truncatedRegisterIsReportedAndStartGoesOn() {
    FakeGameFiles files =
        InstallationOf({{"Mum", "m0000001", "", ""}, {"Kid", "k0000001", "m0000001", ""}});
    Bytes& bytes = files.Files[std::string(MainDirectory) + "The Register"];
    bytes[0] = 3; // promises a third entry that is not there
    RecordingDialogs dialogs;
    RecordingSound sound;
    RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    QCOMPARE(form.FormCreate(), FormCreateOutcome::Created);
    QCOMPARE(dialogs.shown.size(), std::size_t(1));
    QCOMPARE(dialogs.shown[0].kind, QStringLiteral("error"));
    QVERIFY(!dialogs.shown[0].text.isEmpty());
    form.show();
    QCOMPARE(form.AllNorn->text(), QStringLiteral("2 Norns:"));
    QCOMPARE(Entries(form.ChildList), QStringList{"Kid"});
    QCOMPARE(Entries(form.ListView1), (QStringList{"1.Gen", "2.Gen"}));
}

void MainWindowTest::registerNotOpenedEndsTheStart() {
    FakeGameFiles files = InstallationOf({});
    files.Files.clear();
    RecordingDialogs dialogs;
    RecordingSound sound;
    RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    QCOMPARE(form.FormCreate(), FormCreateOutcome::RegisterNotOpened);
    QCOMPARE(dialogs.texts(), QStringList{"Fehler beim Öffnen der Datei Nr.1!!!"});
}

void MainWindowTest::helpOpensTheContentsAndClosingClosesIt() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    form.Hilfe2->trigger();
    QTest::mouseClick(form.HilfeBit, Qt::LeftButton);
    QCOMPARE(f.help.opened, (QStringList{"Inh", "Inh"}));
    QVERIFY(f.dialogs.shown.empty());
    form.Schlieen1->trigger();
    QVERIFY(!f.help.open);
    QVERIFY(!form.isVisible());

    f.help.pagesMissing = true;
    form.Hilfe2Click();
    QCOMPARE(f.dialogs.texts(), QStringList{"Die Hilfe wurde nicht gefunden!"});
}

void MainWindowTest::closingPlaysTheSoundAndReportsOnlyAnError() {
    {
        MainWindowFixture f(Family);
        f.form().close();
        // "Sounds\" is relative to the main directory.
        QCOMPARE(f.sound.playedSync, std::vector<std::string>{"C:\\Creatures\\Sounds\\hrpd.wav"});
        QVERIFY(f.dialogs.shown.empty());
        QCOMPARE(f.help.closed, 1);
    }
    {
        MainWindowFixture f(Family);
        f.sound.failSync = true;
        f.form().IsGerman = false;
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
        QVERIFY(box.Comment->geometry().bottom() <= box.Panel1->contentsRect().bottom());
    }
    // The button and the menu item show it modally; OK closes it.
    MainWindowFixture f(Family);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = true;
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(f.form().InfoBit, Qt::LeftButton);
    QVERIFY(seen);
}

void MainWindowTest::everyControlIsNamedLabelledAndUnclipped() {
    MainWindowFixture f(Family);
    TNornForm& form = f.form();
    QVERIFY(form.Deutsch1->isChecked());
    QCOMPARE(form.Aktualisieren1->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(form.Geschw->text(), QStringLiteral("Geschwister:"));

    const QStringList names = {"AllNorn",   "NornList",  "PageControl1", "CheckBox",   "Bevel1",
                               "Image1",    "Image2",    "Image3",       "FotoBit",    "HilfeBit",
                               "InfoBit",   "NornSheet", "Aktuell",      "NornEdit",   "Mutter",
                               "MumList",   "Partner",   "PartnerList",  "Vater",      "DadList",
                               "Kinder",    "ChildList", "Geschw",       "SisterList", "StammSheet",
                               "TreeView1", "GenSheet",  "ListView1",    "GenList",    "Image4",
                               "Image5",    "Statistik"};
    for (const QString& name : names) {
        QVERIFY2(form.findChild<QWidget*>(name) != nullptr, qPrintable(name));
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.NornList, form.NornEdit, form.MumList, form.DadList, form.PartnerList,
             form.ChildList, form.SisterList, form.TreeView1, form.ListView1, form.GenList,
             form.CheckBox, form.HilfeBit}) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    // No text is clipped by the scaled design.
    for (QWidget* control : std::initializer_list<QWidget*>{form.CheckBox, form.FotoBit,
                                                            form.HilfeBit, form.InfoBit}) {
        QVERIFY2(control->width() >= control->sizeHint().width(),
                 qPrintable(control->objectName()));
    }
    QVERIFY(form.AllNorn->width() >= form.AllNorn->sizeHint().width());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
