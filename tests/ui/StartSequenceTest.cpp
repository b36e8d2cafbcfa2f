// The start of the real program, as processes: the single-instance guard,
// the test that the game is installed, the register that cannot be opened
// or ends early. Each run gets its own Wine prefix and runtime folder (where
// the lock lives); the program writes its messages to the standard error
// output (--dialogs-to-stderr) and, where asked, ends once its window has
// been drawn (--quit-when-shown).

#include "core/support/GameFileBlobs.h"
#include "ui/mainwindow/ProgramSettings.h"
#include "ui/support/GameFolderWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace sippora;
using sippora::mainwindowtest::WriteWinePrefix;

namespace {

constexpr int ProcessTimeoutMs = 60000;

QString ProgramPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("../src/ui/sippora");
}

void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

class Installation {
public:
    Installation() {
        QDir().mkpath(game());
        QDir().mkpath(runtime());
        QDir().mkpath(home());
        QDir().mkpath(config());
        // The palette lies in the main directory (no "Palette Directory").
        WriteFile(game() + "/palette.dta", Bytes(768, 0));
    }
    QString prefix() const { return dir_.filePath("prefix"); }
    QString game() const { return dir_.filePath("game"); }
    QString runtime() const { return dir_.filePath("runtime"); }
    // The player's home, where other Wine prefixes may lie.
    QString home() const { return dir_.filePath("home"); }
    // The run's settings (never the user's).
    QString config() const { return dir_.filePath("config"); }
    // The settings the program will find, kept as it keeps them.
    ProgramSettings settings() const {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config());
        return ProgramSettings();
    }

    void start(QProcess& process, bool quitWhenShown, const QStringList& options = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINEPREFIX", prefix());
        env.insert("HOME", home());
        env.remove("XDG_DATA_HOME");
        env.insert("XDG_RUNTIME_DIR", runtime());
        env.insert("XDG_CONFIG_HOME", config());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        QStringList arguments{"--dialogs-to-stderr"};
        if (quitWhenShown) {
            arguments << "--quit-when-shown";
        }
        arguments << options;
        process.start(ProgramPath(), arguments);
    }

private:
    QTemporaryDir dir_;
};

// The messages the program wrote, one per line.
QStringList Messages(QProcess& process) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n')) {
        for (const char* kind :
             {"message: ", "information: ", "error: ", "question: ", "choice: "}) {
            if (line.startsWith(QLatin1String(kind))) {
                lines << line;
            }
        }
    }
    return lines;
}

Bytes TwoNorns() {
    Bytes bytes;
    AppendLittleEndian(bytes, 2, 2);
    fixtures::GameRecord mum;
    mum.Moniker = "m0000001";
    mum.Name = "Mum";
    fixtures::GameRecord kid;
    kid.Moniker = "k0000001";
    kid.Name = "Kid";
    kid.MotherMoniker = "m0000001";
    fixtures::appendRecord(bytes, mum);
    fixtures::appendRecord(bytes, kid);
    return bytes;
}

} // namespace

class StartSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startEndsOrGoesOn_data();
    void startEndsOrGoesOn();
    void secondCopyEndsAndTheFirstRunsOn();
    void visitingEveryPageEnds();
    void installationFromTheCommandLine_data();
    void installationFromTheCommandLine();
    void prefixesWithTheGameAreOffered();
    void keptLanguageUnlessTheCommandLineNamesOne_data();
    void keptLanguageUnlessTheCommandLineNamesOne();
};

void StartSequenceTest::initTestCase() {
    if (!QFile::exists(ProgramPath())) {
        QFAIL(qPrintable("the program is not built: " + ProgramPath()));
    }
}

void StartSequenceTest::startEndsOrGoesOn_data() {
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("registerFile"); // "", "empty", "two", "truncated"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no game key") << false << "two" << 1
                                 << QStringList{"message: Creatures wurde nicht gefunden!!!"};
    QTest::newRow("no register") << true << "" << 1
                                 << QStringList{"message: Fehler beim Öffnen der Datei Nr.1!!!"};
    QTest::newRow("empty register") << true << "empty" << 0 << QStringList{};
    QTest::newRow("two norns") << true << "two" << 0 << QStringList{};
    QTest::newRow("truncated register shows the error and goes on")
        << true << "truncated" << 0 << QStringList{"error: "};
}

void StartSequenceTest::startEndsOrGoesOn() {
    QFETCH(bool, withKey);
    QFETCH(QString, registerFile);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messages);
    Installation installation;
    WriteWinePrefix(installation.prefix(), installation.game(), withKey);
    const QString path = installation.game() + "/The Register";
    if (registerFile == "empty") {
        WriteFile(path, {});
    } else if (registerFile == "two") {
        WriteFile(path, TwoNorns());
    } else if (registerFile == "truncated") {
        Bytes bytes = TwoNorns();
        bytes[0] = 3;
        WriteFile(path, bytes);
    }

    QProcess process;
    installation.start(process, true);
    QVERIFY(process.waitForFinished(ProcessTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QStringList shown = Messages(process);
    QCOMPARE(shown.size(), messages.size());
    for (int i = 0; i < shown.size(); ++i) {
        // The register's error names where it ended; its start is enough here.
        QVERIFY2(shown[i].startsWith(messages[i]), qPrintable(shown[i]));
    }
}

// The memory benchmark's run: every page and statistic opened, then the end,
// without a message.
void StartSequenceTest::visitingEveryPageEnds() {
    Installation installation;
    WriteWinePrefix(installation.prefix(), installation.game(), true);
    WriteFile(installation.game() + "/The Register", TwoNorns());
    QProcess process;
    installation.start(process, false, {"--visit-pages"});
    QVERIFY(process.waitForFinished(ProcessTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(Messages(process).isEmpty());
}

void StartSequenceTest::secondCopyEndsAndTheFirstRunsOn() {
    Installation installation;
    WriteWinePrefix(installation.prefix(), installation.game(), true);
    WriteFile(installation.game() + "/The Register", TwoNorns());

    QProcess first;
    installation.start(first, false);
    QVERIFY(first.waitForStarted(ProcessTimeoutMs));
    // The first copy holds the lock from its first moments on; give it the
    // time to get there.
    const QString lock = installation.runtime() + "/sippora-Norn.lock";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), ProcessTimeoutMs);
    QTest::qWait(500);

    QProcess second;
    installation.start(second, true);
    QVERIFY(second.waitForFinished(ProcessTimeoutMs));
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(Messages(second), QStringList{"message: Anwendung läuft bereits!!!"});

    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(Messages(first).isEmpty());

    // A copy that was killed leaves nothing behind: the next one starts.
    first.kill();
    QVERIFY(first.waitForFinished(ProcessTimeoutMs));
    QProcess third;
    installation.start(third, true);
    QVERIFY(third.waitForFinished(ProcessTimeoutMs));
    QCOMPARE(third.exitCode(), 0);
    QVERIFY(Messages(third).isEmpty());
}

// --prefix and --game-dir take the game from elsewhere than $WINEPREFIX,
// which here holds no game.
void StartSequenceTest::installationFromTheCommandLine_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("withRegister");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("prefix") << "--prefix" << true << 0 << QStringList{};
    QTest::newRow("game folder") << "--game-dir" << true << 0 << QStringList{};
    QTest::newRow("game folder without a register")
        << "--game-dir" << false << 1
        << QStringList{"message: Fehler beim Öffnen der Datei Nr.1!!!"};
}

void StartSequenceTest::installationFromTheCommandLine() {
    QFETCH(QString, option);
    QFETCH(bool, withRegister);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messages);
    Installation installation;
    WriteWinePrefix(installation.prefix(), installation.game(), false);
    const QString otherPrefix = installation.home() + "/elsewhere";
    WriteWinePrefix(otherPrefix, installation.game(), true);
    if (withRegister) {
        WriteFile(installation.game() + "/The Register", TwoNorns());
    }

    QProcess process;
    const QString folder = option == "--prefix" ? otherPrefix : installation.game();
    installation.start(process, true, {option, folder});
    QVERIFY(process.waitForFinished(ProcessTimeoutMs));
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(Messages(process), messages);
}

void StartSequenceTest::prefixesWithTheGameAreOffered() {
    Installation installation;
    WriteWinePrefix(installation.prefix(), installation.game(), false);
    const QString lutrisPrefix = installation.home() + "/Games/creatures";
    WriteWinePrefix(lutrisPrefix, installation.game(), true);
    WriteWinePrefix(installation.home() + "/Games/office", installation.game(), false);
    WriteFile(installation.game() + "/The Register", TwoNorns());

    QProcess process;
    installation.start(process, true);
    QVERIFY(process.waitForFinished(ProcessTimeoutMs));
    // Offered and (on the console) declined: the start ends as before.
    QCOMPARE(process.exitCode(), 1);
    const QStringList shown = Messages(process);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith("choice: ") && shown[0].endsWith("Lutris: " + lutrisPrefix),
             qPrintable(shown[0]));
    QCOMPARE(shown[1], QStringLiteral("message: Creatures wurde nicht gefunden!!!"));
}

// The language kept from the last run, unless --language names one for
// this run: seen in the offer of the prefixes, the first text of this start.
void StartSequenceTest::keptLanguageUnlessTheCommandLineNamesOne_data() {
    QTest::addColumn<QString>("kept"); // "", "de" or "en"
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("prompt");
    const QString german = "Im Standard-Präfix von Wine ist Creatures nicht installiert.";
    const QString english = "Creatures is not installed in Wine's default prefix.";
    QTest::newRow("nothing kept") << "" << QStringList{} << german;
    QTest::newRow("English kept") << "en" << QStringList{} << english;
    QTest::newRow("English kept, German asked")
        << "en" << QStringList{"--language", "de"} << german;
    QTest::newRow("German kept, English asked")
        << "de" << QStringList{"--language", "en"} << english;
}

void StartSequenceTest::keptLanguageUnlessTheCommandLineNamesOne() {
    QFETCH(QString, kept);
    QFETCH(QStringList, options);
    QFETCH(QString, prompt);
    Installation installation;
    if (!kept.isEmpty()) {
        installation.settings().setGerman(kept == "de");
    }
    WriteWinePrefix(installation.prefix(), installation.game(), false);
    WriteWinePrefix(installation.home() + "/Games/creatures", installation.game(), true);

    QProcess process;
    installation.start(process, true, options);
    QVERIFY(process.waitForFinished(ProcessTimeoutMs));
    const QStringList shown = Messages(process);
    QVERIFY(!shown.isEmpty());
    QVERIFY2(shown[0].startsWith("choice: " + prompt), qPrintable(shown[0]));
}

QTEST_GUILESS_MAIN(StartSequenceTest)
#include "StartSequenceTest.moc"
