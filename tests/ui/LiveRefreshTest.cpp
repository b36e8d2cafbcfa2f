// Reading the game's files again while the program runs: the register
// rewritten by the game, a norn gone, a file that ends early until the game
// has finished writing it, and the watcher that notices the writing.

#include "ui/common/NameListBox.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/mainwindow/RegisterWatcher.h"
#include "ui/support/GameFolderWindow.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

const std::vector<TestNorn>& Family = ParentsAndKid;

} // namespace

class LiveRefreshTest : public QObject {
    Q_OBJECT

private slots:
    void theGameReplacingTheRegisterIsFollowed();
    void otherFilesOfTheFolderReadNothing();
    void switchedOffInTheMenuUntilSwitchedOnAgain();
    void rewrittenRegisterKeepsTheCurrentNorn();
    void aRemovedCurrentNornGivesWayToTheFirst();
    void aFileThatEndsEarlyIsReadAgainUntilItSettles();
    void aFileThatStaysShortIsReportedOnce();
    void waitsWhileADialogIsOpen();
    void watcherTellsWhenTheWritingHasSettled();
};

// This test and the two after it use GameFolderWindow, which has a real folder(), so the watcher
// has to notice each change there. The later tests instead set window.files.Files and call
// ReadAgain themselves. Before the register changes, the test sets up state that the reload must
// keep: Kid as the current norn, the check box on, and the tree page with a selection.
void LiveRefreshTest::theGameReplacingTheRegisterIsFollowed() {
    GameFolderWindow window(Family);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    form.ShowNorn("Kid");
    c.CheckBox->click();
    c.Stammbaum1->trigger();
    const QString treeSelection = SelectedText(c.TreeView1);
    QVERIFY(!treeSelection.isEmpty());

    // With adds a fourth norn, Baby, whose mother and father are Mum's and Dad's monikers. The
    // register then holds 4 norns instead of 3.
    ReplaceRegister(window.folder(), With(Family, {"Baby", "b0000001", "m0000001", "d0000001"}));

    // QTRY polls for up to 5000 ms because the window reads the file only after the watcher has
    // reported it. Nothing is read at the moment of writing.
    QTRY_COMPARE_WITH_TIMEOUT(form.data().NornCount(), 4, 5000);
    QCOMPARE(form.currentName(), std::string("Kid"));
    QCOMPARE(c.PageControl1->currentWidget(), c.StammSheet);
    QVERIFY(c.CheckBox->isChecked());
    // Here the list reads Baby, Dad, Kid, Mum, which is not the order of the register.
    QCOMPARE(Entries(c.NornList), (QStringList{"Baby", "Dad", "Kid", "Mum"}));
    QCOMPARE(SelectedText(c.TreeView1), treeSelection);
    // The reload is reported in the status bar and opens no dialog.
    QVERIFY(form.statusBar()->currentMessage().startsWith("Register um "));
    QVERIFY(window.dialogs.shown().empty());

    // The replaced register is watched again.
    ReplaceRegister(window.folder(), Family);
    // The count returning to 3 proves that the second replacement was also seen.
    QTRY_COMPARE_WITH_TIMEOUT(form.data().NornCount(), 3, 5000);
}

// The watcher is given three settle periods to react to a file that is not the register. An empty
// status bar shows that nothing was read.
void LiveRefreshTest::otherFilesOfTheFolderReadNothing() {
    GameFolderWindow window(Family);
    TNornForm& form = window.form();
    QFile other(window.folder() + "/world.sfc");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("saved");
    other.close();
    QTest::qWait(RegisterWatcher::SettleMilliseconds * 3);
    QVERIFY(form.statusBar()->currentMessage().isEmpty());
}

void LiveRefreshTest::switchedOffInTheMenuUntilSwitchedOnAgain() {
    GameFolderWindow window(Family);
    TNornForm& form = window.form();
    // The live refresh menu item starts out checked.
    QAction* item = form.findChild<QAction*>("LiveRefresh1");
    QVERIFY(item && item->isChecked());
    item->trigger();
    QVERIFY(!item->isChecked());

    // While the item is switched off, the register shrinks to its first norn only. Three settle
    // periods later the window still holds 3 norns.
    ReplaceRegister(window.folder(), {Family[0]});
    QTest::qWait(RegisterWatcher::SettleMilliseconds * 3);
    QCOMPARE(form.data().NornCount(), 3);

    // Switched on again, it catches up on what the game wrote meanwhile.
    item->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form.data().NornCount(), 1, 5000);
}

// The files are in memory and ReadAgain is called directly, so no watcher timing is involved. The
// reread must keep Kid current and grow the list to 4.
void LiveRefreshTest::rewrittenRegisterKeepsTheCurrentNorn() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    form.ShowNorn("Kid");
    window.files.Files[RegisterPath] =
        RegisterOf(With(Family, {"Baby", "b0000001", "m0000001", "d0000001"}));

    form.ReadAgain();

    QCOMPARE(form.data().NornCount(), 4);
    QCOMPARE(form.currentName(), std::string("Kid"));
    QCOMPARE(Entries(form.findChild<QAbstractItemView*>("NornList")).size(), 4);
    QVERIFY(form.statusBar()->currentMessage().startsWith("Register um "));
    QVERIFY(window.dialogs.shown().empty());
}

void LiveRefreshTest::aRemovedCurrentNornGivesWayToTheFirst() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    form.ShowNorn("Kid");
    // Only Mum and Dad stay, so the current norn Kid is gone. The window falls back to the first
    // record, Mum with moniker m0000001.
    window.files.Files[RegisterPath] = RegisterOf({Family[0], Family[1]});

    form.ReadAgain();

    QCOMPARE(form.data().NornCount(), 2);
    QCOMPARE(form.currentName(), std::string("Mum"));
    QCOMPARE(form.currentMoniker(), std::string("m0000001"));
}

void LiveRefreshTest::aFileThatEndsEarlyIsReadAgainUntilItSettles() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    const Bytes whole = RegisterOf(With(Family, {"Baby", "b0000001", "m0000001", "d0000001"}));
    // The game has written the new count, not yet the new entry.
    Bytes early = RegisterOf(Family);
    // The count now promises four entries while the bytes still hold three.
    early[0] = 4;
    window.files.Files[RegisterPath] = early;

    form.ReadAgain();
    QCOMPARE(form.data().NornCount(), 3); // not taken yet
    window.files.Files[RegisterPath] = whole;

    // No second ReadAgain call is made. The window rereads by itself, and once the whole file is
    // in place the count becomes 4 within QTRY's default timeout, with no dialog.
    QTRY_COMPARE(form.data().NornCount(), 4);
    QVERIFY(window.dialogs.shown().empty());
}

// Here the short file is never completed, so the rereads run out.
void LiveRefreshTest::aFileThatStaysShortIsReportedOnce() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    const Bytes whole = RegisterOf(With(Family, {"Baby", "b0000001", "m0000001", "d0000001"}));
    Bytes early = RegisterOf(Family);
    early[0] = 4;
    window.files.Files[RegisterPath] = early;

    form.ReadAgain();

    // After its tries the complete entries are taken, as at the start.
    QTRY_COMPARE(window.dialogs.shown().size(), std::size_t(1));
    // Exactly one dialog reports it, of kind "error". It is not repeated on each try.
    QCOMPARE(window.dialogs.shown()[0].kind, QStringLiteral("error"));
    QCOMPARE(form.data().NornCount(), 3);
}

// A modal dialog is open when ReadAgain is called. The test waits a full second and checks that
// the 3 norns are still held. Only after the dialog closes is the one-norn register taken.
void LiveRefreshTest::waitsWhileADialogIsOpen() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    window.files.Files[RegisterPath] = RegisterOf({Family[0]});
    QDialog dialog(&form);
    dialog.setModal(true);
    dialog.show();
    // The test checks that the dialog really is the active modal widget before ReadAgain runs.
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);

    form.ReadAgain();
    QTest::qWait(1000);
    QCOMPARE(form.data().NornCount(), 3);

    dialog.close();
    QTRY_COMPARE(form.data().NornCount(), 1);
}

// This test exercises RegisterWatcher alone on a temporary folder. The watch list also names
// "Album", which is never created. The register file exists, empty, before watch is called.
void LiveRefreshTest::watcherTellsWhenTheWritingHasSettled() {
    QTemporaryDir folder;
    const QString file = folder.filePath("The Register");
    QFile(file).open(QIODevice::WriteOnly);
    RegisterWatcher watcher;
    watcher.watch({file, folder.filePath("Album")});
    // The spy counts every settled emission from this point on.
    QSignalSpy settled(&watcher, &RegisterWatcher::settled);

    // Written in steps, then replaced as a whole: one report at the end.
    for (int step = 0; step < 3; ++step) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::Append));
        out.write("x");
        out.close();
        // The steps are 100 ms apart. Because only one report is expected below, they must fall
        // inside one settling period.
        QTest::qWait(100);
    }
    // Removing the file and creating it again leaves a new file at the same path.
    QFile::remove(file);
    QFile replaced(file);
    QVERIFY(replaced.open(QIODevice::WriteOnly));
    replaced.close();
    QVERIFY(settled.wait(5000));
    // Two more settle periods pass after the first report, to catch any late second report. The
    // count must stay 1.
    QTest::qWait(RegisterWatcher::SettleMilliseconds * 2);
    QCOMPARE(settled.count(), 1);

    // The replaced file is watched again.
    QFile again(file);
    QVERIFY(again.open(QIODevice::Append));
    again.write("y");
    again.close();
    // A report for this append shows that the watch moved to the new file after the replacement.
    QVERIFY(settled.wait(5000));
}

QTEST_MAIN(LiveRefreshTest)
#include "LiveRefreshTest.moc"
