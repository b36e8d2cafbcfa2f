// The real start sequence with the desktop's own dialogs (not the scripted
// ones): a start-up message left open while the splash's time runs out stays
// until it is answered, and after OK the start ends cleanly or goes on with
// the main window. The splash's time is shortened to keep the test quick; the
// box is answered only once the splash has hidden itself.

#include "ui/app/ProgramOptions.h"
#include "ui/app/SplashScreen.h"
#include "ui/app/StartSequence.h"
#include "ui/common/NameListBox.h"
#include "ui/common/QtUserDialogs.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

constexpr int SplashMilliseconds = 100;
// Far beyond any start on a busy machine: then the test gives up.
constexpr int GiveUpMilliseconds = 30000;

template <typename Window> Window* VisibleTopLevel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// What the player saw during one start, watched from the event loop.
struct StartWatch {
    QString boxText;
    bool boxOpenAfterSplash = false;
    QString nornCount;
    QStringList norns;
    bool gaveUp = false;
};

// Runs the start sequence with QtUserDialogs. Every 20 ms: a message box is
// answered with OK once the splash has hidden itself (its timer has fired
// while the box was open); a main window is looked at and closed.
int RunStart(GameFiles& files, StartWatch& watch) {
    QtUserDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    ProgramOptions options;
    options.SplashMilliseconds = SplashMilliseconds;

    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const bool splashUp = VisibleTopLevel<TSplashScreen>() != nullptr;
            if (!splashUp && clock.elapsed() > 2 * SplashMilliseconds) {
                watch.boxText = box->text();
                watch.boxOpenAfterSplash = box->isVisible();
                box->button(QMessageBox::Ok)->click();
            }
        } else if (auto* form = VisibleTopLevel<TNornForm>()) {
            const MainWindowControls ui(*form);
            watch.nornCount = ui.AllNorn->text();
            watch.norns = Entries(ui.NornList);
            form->close();
        }
        if (clock.elapsed() > GiveUpMilliseconds) {
            watch.gaveUp = true;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
            QApplication::exit(-1);
        }
    });
    poll.start();
    return RunStartSequence({files, dialogs, sound, help}, options);
}

} // namespace

class StartMessageTest : public QObject {
    Q_OBJECT

private slots:
    void messageOutlivesTheSplash_data();
    void messageOutlivesTheSplash();
};

void StartMessageTest::messageOutlivesTheSplash_data() {
    QTest::addColumn<QString>("installation"); // "no key", "no register", "ends early"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("norns"); // the main window's list; none when it never opened

    QTest::newRow("no game key ends the start")
        << "no key" << int(ExitStartFailed) << "Creatures wurde nicht gefunden!!!" << QStringList{};
    QTest::newRow("no register ends the start")
        << "no register" << int(ExitStartFailed) << "Fehler beim Öffnen der Datei Nr.1!!!"
        << QStringList{};
    QTest::newRow("register ending early goes on with the complete entries")
        << "ends early" << int(ExitNormally) << "endet vorzeitig" << QStringList{"Mum", "Kid"};
}

void StartMessageTest::messageOutlivesTheSplash() {
    QFETCH(QString, installation);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QStringList, norns);

    FakeGameFiles files =
        InstallationOf({{"Mum", "m0000001", "", ""}, {"Kid", "k0000001", "m0000001", ""}});
    const std::string registerPath = std::string(MainDirectory) + "The Register";
    if (installation == "no key") {
        files.KeyExists = false;
    } else if (installation == "no register") {
        files.Files.erase(registerPath);
    } else {
        files.Files[registerPath][0] = 3; // promises a third entry that is not there
    }

    StartWatch watch;
    QCOMPARE(RunStart(files, watch), exitCode);
    QVERIFY(!watch.gaveUp);
    QVERIFY2(watch.boxText.contains(message), qPrintable(watch.boxText));
    QVERIFY(watch.boxOpenAfterSplash);
    QCOMPARE(watch.norns, norns);
    if (!norns.isEmpty()) {
        QCOMPARE(watch.nornCount, QStringLiteral("2 Norns:"));
    }
    // Nothing of the start is left on the screen.
    QCOMPARE(VisibleTopLevel<QWidget>(), nullptr);
}

QTEST_MAIN(StartMessageTest)
#include "StartMessageTest.moc"
