// File → Open installation…: a Wine prefix or a game folder read as at the
// start, with the start's messages; a failed opening that leaves the window
// on the installation it showed; the installations opened last, listed in
// the menu.

#include "platform/CurrentInstallation.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/mainwindow/ProgramSettings.h"
#include "ui/support/GameFolderWindow.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// A second world of two norns. Bob's mother moniker is Ann's, so Ann's family page lists Bob as
// her child.
const std::vector<TestNorn> OtherWorld = {
    {"Ann", "a0000001", "", ""},
    {"Bob", "b0000001", "a0000001", ""},
};

// Looks up the open command by object name and triggers it; the folder dialog's answer must be
// queued in the dialogs beforehand.
void TriggerOpen(TNornForm& form) {
    form.findChild<QAction*>("OpenInstallation1")->trigger();
}

// The list's items as the File menu shows them, in order.
QStringList RecentItems(TNornForm& form) {
    QStringList texts;
    const QList<QAction*> items = form.findChild<QMenu*>("Datei1")->actions();
    for (QAction* item : items) {
        // Only actions whose object name starts with RecentInstallation count; every other item of
        // the File menu is skipped.
        if (item->objectName().startsWith("RecentInstallation")) {
            texts << item->text();
        }
    }
    return texts;
}

// The expected text of a recent item: an ampersand and its 1-based number as the shortcut, then
// the folder in native separators, then the game-folder suffix in the chosen language.
QString GameFolderItem(int number, const QString& folder, bool isGerman = true) {
    return QStringLiteral("&%1 ").arg(number) + QDir::toNativeSeparators(folder) +
           Pick(Texts::GameFolderSuffix, isGerman);
}

} // namespace

class OpenInstallationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensAPrefixOrAGameFolderAsAStartWould_data();
    void opensAPrefixOrAGameFolderAsAStartWould();
    void aFailedOpeningStaysOnTheInstallationShown_data();
    void aFailedOpeningStaysOnTheInstallationShown();
    void theListHoldsTheLastFiveMostRecentFirst();
    void aVanishedInstallationIsReportedAndTakenOff();
};

// init runs before each test function, so clearing the settings keeps one test's recent list out
// of the next.
void OpenInstallationTest::init() {
    ProgramSettings().clear();
}

void OpenInstallationTest::opensAPrefixOrAGameFolderAsAStartWould_data() {
    QTest::addColumn<bool>("prefix");
    QTest::newRow("Wine prefix") << true;
    QTest::newRow("game folder") << false;
}

// Before the opening, the window is left in a state it must partly keep: alphabetical order on,
// Kid current and the tree page shown. Afterwards the new register's first norn, Ann, is current
// and the family page is shown, while the chosen order stays.
void OpenInstallationTest::opensAPrefixOrAGameFolderAsAStartWould() {
    QFETCH(bool, prefix);
    ProgramSettings settings;
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    c.Alphabetisch1->trigger();
    form.ShowNorn("Kid");
    c.Stammbaum1->trigger();

    QTemporaryDir other;
    const QString game = other.filePath("game");
    WriteGameFolder(game, OtherWorld);
    // A prefix's registry names no palette folder: the palette lies in the
    // main directory.
    QVERIFY(QFile::copy(game + "/Palettes/palette.dta", game + "/palette.dta"));
    WriteWinePrefix(other.filePath("prefix"), game);
    const QString opened = prefix ? other.filePath("prefix") : game;
    // folderAnswers queues the folder the folder dialog returns.
    window.dialogs.folderAnswers = {opened};
    TriggerOpen(form);

    // The only dialog text is the folder dialog's caption, so opening either kind reports nothing
    // else.
    QCOMPARE(window.dialogs.texts(), QStringList{"Wine-Präfix oder Spielordner öffnen"});
    const InstallationSource expected{prefix ? InstallationSource::Kind::WinePrefix
                                             : InstallationSource::Kind::GameFolder,
                                      opened};
    QVERIFY(window.installation().source() == expected);
    QCOMPARE(form.data().NornCount(), 2);
    QCOMPARE(form.currentName(), std::string("Ann"));
    QCOMPARE(c.PageControl1->currentWidget(), c.NornSheet);
    QCOMPARE(c.NornEdit->text(), QStringLiteral("Ann"));
    QCOMPARE(Entries(c.ChildList), QStringList{"Bob"});
    // The order is the player's and stays.
    QCOMPARE(Entries(c.NornList), (QStringList{"Ann", "Bob"}));
    QVERIFY(c.CheckBox->isChecked());
    // The opened source is remembered exactly once, and the menu lists it as a single item.
    QCOMPARE(settings.recentInstallations(), std::vector{expected});
    QCOMPARE(RecentItems(form).size(), 1);

    // The live refresh follows the new installation's register.
    ReplaceRegister(game, {OtherWorld[0], OtherWorld[1], {"Cid", "c0000001", "a0000001", ""}});
    // QTRY_COMPARE_WITH_TIMEOUT polls for up to 5000 ms until the rewritten register of the new
    // folder has been read. The dialog count staying at 1 shows the refresh adds no message.
    QTRY_COMPARE_WITH_TIMEOUT(form.data().NornCount(), 3, 5000);
    QCOMPARE(window.dialogs.shown().size(), std::size_t(1));
}

void OpenInstallationTest::aFailedOpeningStaysOnTheInstallationShown_data() {
    QTest::addColumn<QString>("folder"); // "empty", "no game", "no register", "cancelled"
    QTest::addColumn<QString>("message");
    QTest::newRow("neither prefix nor game folder")
        << "empty"
        << "%1 ist weder ein Wine-Präfix noch ein Ordner mit \"The Register\"!";
    QTest::newRow("prefix without the game") << "no game"
                                             << "Creatures wurde nicht gefunden!!!";
    QTest::newRow("prefix without the register") << "no register"
                                                 << "Fehler beim Öffnen der Datei Nr.1!!!";
    QTest::newRow("cancelled") << "cancelled"
                               << "";
}

// Four ways the opening can fail. The two prefixes lead to the same empty game folder and differ
// only in WriteWinePrefix's last argument, giving different messages.
void OpenInstallationTest::aFailedOpeningStaysOnTheInstallationShown() {
    QFETCH(QString, folder);
    QFETCH(QString, message);
    ProgramSettings settings;
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    form.ShowNorn("Kid");
    const InstallationSource before = window.installation().source();

    QTemporaryDir other;
    const QString empty = other.filePath("empty");
    QDir().mkpath(empty);
    WriteWinePrefix(other.filePath("no game"), other.filePath("game"), false);
    WriteWinePrefix(other.filePath("no register"), other.filePath("game"), true);
    QDir().mkpath(other.filePath("game"));
    // A nullopt answer plays a cancelled folder dialog.
    window.dialogs.folderAnswers = {folder == "cancelled" ? std::nullopt
                                                          : std::optional(other.filePath(folder))};
    TriggerOpen(form);

    QStringList expected{"Wine-Präfix oder Spielordner öffnen"};
    // Only the "empty" message takes the folder, in native separators, through %1. A cancel adds
    // nothing after the caption.
    if (folder == "empty") {
        expected << message.arg(QDir::toNativeSeparators(empty));
    } else if (!message.isEmpty()) {
        expected << message;
    }
    QCOMPARE(window.dialogs.texts(), expected);
    // After any failure, the source, the three norns, the current norn and the empty recent list
    // are all as they were.
    QVERIFY(window.installation().source() == before);
    QCOMPARE(form.data().NornCount(), 3);
    QCOMPARE(form.currentName(), std::string("Kid"));
    QVERIFY(settings.recentInstallations().empty());
    QVERIFY(RecentItems(form).isEmpty());

    // The window goes on with the old installation, whose register is
    // still followed.
    ClickRow(c.NornList, 0);
    QCOMPARE(form.currentName(), std::string("Mum"));
    ReplaceRegister(
        window.folder(),
        {ParentsAndKid[0], ParentsAndKid[1], ParentsAndKid[2], {"Baby", "b0000001", "", ""}});
    QTRY_COMPARE_WITH_TIMEOUT(form.data().NornCount(), 4, 5000);
}

// Six worlds are opened in turn, then the third again. Only RecentCount entries are kept, newest
// first, and reopening moves an entry to the top without a second copy: 3, 6, 5, 4, 2, with world
// 1 fallen off.
void OpenInstallationTest::theListHoldsTheLastFiveMostRecentFirst() {
    ProgramSettings settings;
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    QTemporaryDir other;
    QStringList folders;
    for (int i = 1; i <= 6; ++i) {
        // Folder names with an ampersand test how the menu escapes it.
        folders << other.filePath(QStringLiteral("world %1 & more").arg(i));
        WriteGameFolder(folders.back(), OtherWorld);
    }
    for (const QString& folder : folders) {
        window.dialogs.folderAnswers = {folder};
        TriggerOpen(form);
    }
    // Opened again: to the top, not twice.
    window.dialogs.folderAnswers = {folders[2]};
    TriggerOpen(form);

    const auto item = [&folders](int number, int world) {
        // An '&' of a folder's name is shown, not taken as the shortcut.
        return GameFolderItem(number, QString(folders[world - 1]).replace("&", "&&"));
    };
    QCOMPARE(RecentItems(form),
             (QStringList{item(1, 3), item(2, 6), item(3, 5), item(4, 4), item(5, 2)}));
    QCOMPARE(settings.recentInstallations().size(), std::size_t(ProgramSettings::RecentCount));

    // An item opens its installation, which goes to the top.
    WriteGameFolder(folders[4], ParentsAndKid);
    // Item 3 is world 5. Opening it moves it to the top and the list becomes 5, 3, 6, 4, 2.
    form.findChild<QAction*>("RecentInstallation3")->trigger();
    QVERIFY(window.installation().source().folder == folders[4]);
    QCOMPARE(form.data().NornCount(), 3);
    QCOMPARE(RecentItems(form),
             (QStringList{item(1, 5), item(2, 3), item(3, 6), item(4, 4), item(5, 2)}));

    // The items speak the window's language.
    form.SwitchLanguage(false);
    QVERIFY(RecentItems(form).first().endsWith(" (game folder)"));
}

// The list kept from the last run is offered from the start; an
// installation whose folder is gone meanwhile is reported and taken off.
void OpenInstallationTest::aVanishedInstallationIsReportedAndTakenOff() {
    ProgramSettings settings;
    QTemporaryDir other;
    const QString gone = other.filePath("gone");
    const QString kept = other.filePath("kept");
    WriteGameFolder(gone, OtherWorld);
    WriteGameFolder(kept, OtherWorld);
    // Remembered as gone, then kept: the last one remembered is listed first.
    settings.rememberInstallation({InstallationSource::Kind::GameFolder, gone});
    settings.rememberInstallation({InstallationSource::Kind::GameFolder, kept});
    GameFolderWindow window(ParentsAndKid, &settings);
    TNornForm& form = window.form();
    QCOMPARE(RecentItems(form), (QStringList{GameFolderItem(1, kept), GameFolderItem(2, gone)}));
    const InstallationSource before = window.installation().source();
    // The folder is removed after the window has built its menu, so the item is still offered
    // until it is triggered.
    QVERIFY(QDir(gone).removeRecursively());

    form.findChild<QAction*>("RecentInstallation2")->trigger();

    // The single dialog text names the vanished folder. No folder dialog appears, because an item
    // opens its installation directly.
    QCOMPARE(window.dialogs.texts(),
             QStringList{Pick(Texts::InstallationGone, true).arg(QDir::toNativeSeparators(gone))});
    QVERIFY(window.installation().source() == before);
    QCOMPARE(form.data().NornCount(), 3);
    // Only the vanished entry is dropped, both from the menu and from the settings.
    QCOMPARE(RecentItems(form), QStringList{GameFolderItem(1, kept)});
    QCOMPARE(settings.recentInstallations().size(), std::size_t(1));
}

QTEST_MAIN(OpenInstallationTest)
#include "OpenInstallationTest.moc"
