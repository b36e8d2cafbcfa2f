// The parent entry on the real main window over an installation written to
// disk: a Wine-style prefix with the game's key, "The Register" and the
// norns' export files, read and patched through the real platform layer.
// Scripted dialogs answer; every file of the installation is compared byte
// for byte before and after each command.

#include "core/data/GameFiles.h"
#include "core/support/GameFileBlobs.h"
#include "platform/GameInstallation.h"
#include "platform/registry/WineRegistry.h"
#include "platform/support/TempWinePrefix.h"
#include "support/TextRecords.h"
#include "support/RecordingHelp.h"
#include "support/RecordingSound.h"
#include "support/TestDialogs.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/Texts.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/mainwindow/ParentUpdateReport.h"
#include "ui/support/MainWindowControls.h"

#include <deque>
#include <map>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <sys/stat.h>

using namespace sippora;
using sippora::mainwindowtest::MainWindowControls;

namespace {

// One norn of the register. Parent monikers of the game's egg genomes
// ("316d756d" is mum1) have no entry, so those parents show as "?".
struct Norn {
    // In the game's code page, as the umlaut test's "\xfc" bytes show.
    std::string Name;
    std::string Moniker;
    // A moniker with no entry of its own in the register shows as "?".
    std::string MotherMoniker;
    std::string FatherMoniker;
};

// Kid, the first norn, is shown when the window opens; its parents are
// unknown. The second Kid carries the same name under another moniker;
// "Wer?" holds the one "?" of the table.
const std::vector<Norn> Population = {
    {"Kid", "31444b31", "316d756d", "33646164"},  {"Zoe", "315a4f45", "326d756d", "31646164"},
    {"Paul", "31504155", "336d756d", "32646164"}, {"Kid", "32444b31", "346d756d", "34646164"},
    {"Wer?", "31574552", "356d756d", "35646164"},
};

// The main directory as the folder input offers it and as "<keep>" answers it: single backslashes,
// unlike the doubled ones of system.reg.
const char* const MainDirectoryValue = "C:\\Creatures\\";
// Paths below the prefix, the keys snapshot() uses.
const QString RegisterFile = QStringLiteral("drive_c/Creatures/The Register");
const QString KidExport = QStringLiteral("drive_c/Creatures/Kid.exp");
// The German message shown once the export file was changed.
const QString Changed = QStringLiteral("Namensänderung durchgeführt!");

// Only the name, the three monikers and Owner[1] are set; every other field keeps GameRecord's
// default, so the same norn always yields the same bytes.
fixtures::GameRecord RecordOf(const Norn& norn) {
    fixtures::GameRecord record;
    record.Moniker = norn.Moniker;
    record.Name = norn.Name;
    record.FatherMoniker = norn.FatherMoniker;
    record.MotherMoniker = norn.MotherMoniker;
    record.Owner[1] = "555-1234";
    return record;
}

QByteArray AsBytes(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The register as written and expected: a 2-byte little-endian count, then each record in the
// given order. Five norns start with the bytes 05 00.
QByteArray RegisterBytes(const std::vector<Norn>& norns) {
    Bytes out;
    AppendLittleEndian(out, static_cast<std::uint16_t>(norns.size()), 2);
    for (const Norn& norn : norns) {
        fixtures::appendRecord(out, RecordOf(norn));
    }
    return AsBytes(out);
}

// An export file as the game writes it: the archive's tag, the creature's
// data, the norn's record, then its genome.
QByteArray ExportBytes(const Norn& norn) {
    // The tag bytes come before the class name appended next.
    Bytes out = {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00};
    fixtures::appendBytes(out, "Creature");
    // The 3000 filler bytes are i*7 % 251, in the range 0 to 250. Like the 500 trailing bytes,
    // they depend on nothing, so two calls for the same norn give equal files, which the snapshot
    // comparisons rely on.
    for (int i = 0; i < 3000; ++i) {
        out.push_back(static_cast<std::uint8_t>(i * 7 % 251)); // bytes 8 among them
    }
    fixtures::appendRecord(out, RecordOf(norn));
    out.insert(out.end(), {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00});
    fixtures::appendBytes(out, "CGenome");
    out.resize(out.size() + 500, 0x08);
    return AsBytes(out);
}

// Takes the norn by value and returns the copy with one parent moniker replaced; the caller's norn
// is left unchanged.
Norn WithParent(Norn norn, bool isMother, const std::string& moniker) {
    (isMother ? norn.MotherMoniker : norn.FatherMoniker) = moniker;
    return norn;
}

// Returns the first match in Population, so "Kid" always gives record 0 and never record 3.
// Returns nullptr if no norn has the name.
const Norn* Named(const std::string& name) {
    for (const Norn& norn : Population) {
        if (norn.Name == name) {
            return &norn;
        }
    }
    return nullptr;
}

// The messages shown, in order; errors as "error: " + text, information as
// "information: " + text.
QStringList Messages(testing::TestDialogs& dialogs) {
    QStringList messages;
    for (const auto& dialog : dialogs.shown()) {
        // Plain messages appear as their bare text. Questions and inputs are left out.
        if (dialog.kind == "message") {
            messages << dialog.text;
        } else if (dialog.kind == "error" || dialog.kind == "information") {
            messages << dialog.kind + ": " + dialog.text;
        }
    }
    return messages;
}

// The inputs asked, in order.
std::vector<testing::TestDialogs::Shown> Inputs(testing::TestDialogs& dialogs) {
    std::vector<testing::TestDialogs::Shown> inputs;
    for (const auto& dialog : dialogs.shown()) {
        if (dialog.kind == "input") {
            inputs.push_back(dialog);
        }
    }
    return inputs;
}

// Whether the hourglass stood while a message did.
bool HourglassAtMessage(testing::TestDialogs& dialogs) {
    for (const auto& dialog : dialogs.shown()) {
        // Questions and inputs are not counted. Any other dialog shown while waitCursor was set
        // makes the result true.
        if (dialog.kind != "question" && dialog.kind != "input" && dialog.waitCursor) {
            return true;
        }
    }
    return false;
}

// The real installation, watched: which files were patched and whether the
// hourglass stood meanwhile.
class WatchedFiles final : public GameFiles {
public:
    explicit WatchedFiles(GameFiles& files) : files_(files) {}

    // The Windows path of each patch attempted, in order, including attempts that fail.
    QStringList patched;
    // Starts true and can only turn false: one .exp patch without an override cursor clears it for
    // good. If no export file is patched, it stays true.
    bool hourglassAtExportPatch = true;

    bool GameKeyExists() override { return files_.GameKeyExists(); }
    std::string ReadGameDirectory(std::string_view valueName) override {
        return files_.ReadGameDirectory(valueName);
    }
    bool FileExists(const std::string& windowsPath) override {
        return files_.FileExists(windowsPath);
    }
    std::optional<Bytes> ReadFile(const std::string& windowsPath) override {
        return files_.ReadFile(windowsPath);
    }
    WriteOutcome PatchFile(const std::string& windowsPath, const PatchFunction& patch) override {
        patched << QString::fromStdString(windowsPath);
        if (windowsPath.ends_with(".exp")) {
            hourglassAtExportPatch =
                hourglassAtExportPatch && QApplication::overrideCursor() != nullptr;
        }
        return files_.PatchFile(windowsPath, patch);
    }

private:
    // A reference: the wrapped GameFiles must outlive this object.
    GameFiles& files_;
};

// The game installed in a temporary Wine prefix, with the first norn's
// export file in the main directory.
class Installation {
public:
    // `mainDirectory`: the registry value as system.reg writes it; `folder`:
    // where it leads below the prefix.
    explicit Installation(const std::vector<Norn>& norns = Population,
                          const std::string& mainDirectory = "C:\\\\Creatures\\\\",
                          const QString& folder = QStringLiteral("drive_c/Creatures"))
        : registerFile(folder + "/The Register"),
          exportFile(folder + '/' + FromGameText(norns.front().Name) + ".exp") {
        // The key line and the value use system.reg's escaping, each backslash doubled, so
        // mainDirectory must already be in that form.
        prefix.writeSystemReg(
            "[Software\\\\Wow6432Node\\\\Millennium Interactive\\\\Creatures\\\\1.0] 1\n"
            "\"Main Directory\"=\"" +
            mainDirectory + "\"\n");
        // The register and the first norn's export file are written; the export file's name comes
        // from the norn's name converted by FromGameText.
        write(registerFile, RegisterBytes(norns));
        write(exportFile, ExportBytes(norns.front()));
        // The palette the first showing loads (no "Palette Directory").
        write(folder + "/palette.dta", QByteArray(768, '\0'));
    }

    const QString registerFile;
    const QString exportFile;

    QString hostPath(const QString& relative) const { return prefix.path() + '/' + relative; }

    void write(const QString& relative, const QByteArray& content) const {
        prefix.writeFile(relative.toStdString(), content.toStdString());
    }

    // Mode 0444 leaves the file readable but writable by no one, so opening it for the patch
    // fails.
    void makeReadOnly(const QString& relative) const {
        QVERIFY(::chmod(QFile::encodeName(hostPath(relative)).constData(), 0444) == 0);
    }

    // Every file of the prefix by its path below the prefix.
    std::map<QString, QByteArray> snapshot() const {
        // Walks the prefix recursively, hidden files included, and keys each file by its path
        // below the prefix. A file that cannot be opened is warned about and stored as empty
        // bytes.
        std::map<QString, QByteArray> files;
        QDirIterator it(prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning("cannot read %s", qPrintable(path));
            }
            files[path.mid(prefix.path().size() + 1)] = file.readAll();
        }
        return files;
    }

    sippora::testing::TempWinePrefix prefix;
};

// The main window over the installation, through the real platform layer.
class Window {
public:
    // Members are built in declaration order: gameInstallation_, sound_, help_, files, dialogs,
    // then form. files wraps gameInstallation_, and form takes files, dialogs, sound_ and help_,
    // so every one of them exists before form is built.
    explicit Window(const Installation& installation)
        : gameInstallation_(std::make_unique<WineRegistry>(installation.prefix.path()),
                            HostPathMapper(installation.prefix.root())),
          files(gameInstallation_), form(NornFormServices{files, dialogs, sound_, help_}) {
        // FormCreate reads the register; if that fails, qFatal ends the whole test run.
        if (form.FormCreate() != FormCreateOutcome::Created) {
            qFatal("the installation's register could not be read");
        }
        form.show();
        // What the opening window reported (such as a missing palette) is
        // not the commands'.
        dialogs.clear();
    }

private:
    GameInstallation gameInstallation_;
    testing::RecordingSound sound_;
    testing::RecordingHelp help_;

public:
    WatchedFiles files;
    testing::TestDialogs dialogs;
    TNornForm form;
};

QStringList Entries(const NameListBox* list) {
    QStringList out;
    for (const std::string_view name : list->names().names()) {
        out << QString::fromStdString(std::string(name));
    }
    return out;
}

// Finds one of the four parent commands by object name. Mutter1 and Vater1 are the pop-up menu's
// items, Mutter2 and Vater2 the main menu's, as the rows of entry_data use them.
QAction* Command(TNornForm& form, const QString& name) {
    MainWindowControls ui(form);
    for (QAction* action : {ui.Mutter1, ui.Mutter2, ui.Vater1, ui.Vater2}) {
        if (action->objectName() == name) {
            return action;
        }
    }
    qFatal("no command %s", qPrintable(name));
}

// Opens the family page's pop-up menu as a right click on the page does.
void OpenPopupMenu(QWidget* target) {
    // The event is sent straight to the widget, at (5, 5) in its own coordinates and at the
    // matching global position.
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

void OpenPopupMenu(TNornForm& form) {
    OpenPopupMenu(MainWindowControls(form).NornSheet);
}

// The texts of the children of a tree node.
QStringList ChildTexts(const QAbstractItemModel* model, const QModelIndex& parent) {
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        out << model->index(row, 0, parent).data().toString();
    }
    return out;
}

// Searches only the top level by the node's text; returns an invalid index if none matches.
QModelIndex TopLevelNode(const QAbstractItemModel* model, const QString& text) {
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex node = model->index(row, 0);
        if (node.data().toString() == text) {
            return node;
        }
    }
    return {};
}

// What the installation is made to look like before the command.
enum class Setup {
    AsInstalled,
    ReadOnlyRegister,
    RegisterCutShort,
    NoExport,
    ExportOfAnotherNorn,
    ReadOnlyExport,
    ExportTooSmall,
};

} // namespace

// Q_DECLARE_METATYPE lets these types be QTest data columns.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(sippora::WriteOutcome)
Q_DECLARE_METATYPE(sippora::UpdatedFile)

class ParentEntryTest : public QObject {
    Q_OBJECT

private slots:
    void outcomeMessages_data();
    void outcomeMessages();
    void entry_data();
    void entry();
    void realExportFileChangesExactlyTheMothersBytes_data();
    void realExportFileChangesExactlyTheMothersBytes();
    void umlautsInTheFolderAndTheName();
    void popupMenuCaptionsFollowTheLanguage();
    void popupMenuOpensOnTheRelationLists();
    void refreshMovesTheNornUnderItsNewMother();
    void treeFirstReadAfterTheEntryShowsTheOldParents();
    void theNewParentsFamilyPageShowsTheChildAtOnce();
};

// What the player is told of each outcome of the core's updates (the core's
// tests prove which bytes each outcome leaves in the files).
void ParentEntryTest::outcomeMessages_data() {
    // The outcome and the file updated decide the message; the language decides its text.
    QTest::addColumn<WriteOutcome>("outcome");
    QTest::addColumn<UpdatedFile>("file");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("kind"); // "message", "error" or "" for silence
    QTest::addColumn<QString>("text");

    using O = WriteOutcome;
    const UpdatedFile reg = UpdatedFile::Register;
    const UpdatedFile exp = UpdatedFile::Export;
    // A finished or empty register update is silent; only a changed export file reports the name
    // change.
    QTest::newRow("register changed") << O::Done << reg << true << ""
                                      << "";
    QTest::newRow("export changed") << O::Done << exp << true << "message"
                                    << "Namensänderung durchgeführt!";
    QTest::newRow("export changed, English") << O::Done << exp << false << "message"
                                             << "Name was changed!";
    QTest::newRow("empty register") << O::EmptyRegister << reg << true << ""
                                    << "";
    QTest::newRow("register not opened") << O::NotOpened << reg << true << "message"
                                         << "Fehler beim Öffnen der Datei Nr.4!!!";
    QTest::newRow("register not opened, English") << O::NotOpened << reg << false << "message"
                                                  << "Error on opening file Nr.4!!!";
    QTest::newRow("no register entry") << O::NoRegisterEntry << reg << true << "message"
                                       << "Kennzahl konnte nicht geändert werden, Fehler Nr.6!";
    QTest::newRow("no register entry, English") << O::NoRegisterEntry << reg << false << "message"
                                                << "Number couldn't be changed, error Nr.6!";
    QTest::newRow("export not found") << O::ExportNotFound << exp << true << "message"
                                      << "Jürgen.exp wurde nicht gefunden!";
    QTest::newRow("export not found, English") << O::ExportNotFound << exp << false << "message"
                                               << "Jürgen.exp wasn't found!";
    QTest::newRow("export not opened") << O::NotOpened << exp << true << "message"
                                       << "Fehler beim Öffnen der Datei Nr.5!!!";
    QTest::newRow("export of another norn") << O::ExportOtherNorn << exp << true << "message"
                                            << "Namensänderung leider mißlungen Nr.7!";
    QTest::newRow("export of another norn, English")
        << O::ExportOtherNorn << exp << false << "message"
        << "Changing name wasn't successful Nr.7!";
    QTest::newRow("export too small") << O::ExportTooSmall << exp << true << "message"
                                      << "Die exp-Datei ist zu klein für eine Geburtsurkunde!";
    QTest::newRow("export without record") << O::ExportNoRecord << exp << false << "message"
                                           << "The exp-file holds no certificate of birth!";
    QTest::newRow("field too long")
        << O::FieldTooLong << reg << true << "message"
        << "Die Kennzahl passt nicht in das Feld der Datei, nichts wurde geändert!";
    QTest::newRow("file ends early")
        << O::FileEndsEarly << reg << true << "error"
        << "Die Datei endet vor dem Eintrag des Norns, nichts wurde geändert!";
    QTest::newRow("file ends early, English")
        << O::FileEndsEarly << exp << false << "error"
        << "The file ends before the norn's entry, nothing was changed!";
    QTest::newRow("reading would change")
        << O::ReadingWouldChange << reg << false << "error"
        << "With the new number the file would be read differently, nothing was changed!";
    QTest::newRow("write failed") << O::WriteFailed << exp << true << "error"
                                  << "Fehler beim Schreiben der Datei!";
    QTest::newRow("write failed, English") << O::WriteFailed << reg << false << "error"
                                           << "Error on writing file!";
    QTest::newRow("written, not confirmed")
        << O::WrittenNotConfirmed << reg << false << "error"
        << "The file was written, but the system doesn't confirm that it is on the disk!";
}

// The report is absent exactly when kind is empty. IsError chooses between error and message. The
// name is passed in the game's code page and appears as Jürgen in the texts.
void ParentEntryTest::outcomeMessages() {
    QFETCH(WriteOutcome, outcome);
    QFETCH(UpdatedFile, file);
    QFETCH(bool, german);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const std::optional<ParentUpdateReport> report =
        ReportParentUpdate(outcome, file, german, "J\xfcrgen");
    QCOMPARE(report.has_value(), !kind.isEmpty());
    if (report) {
        QCOMPARE(report->IsError ? QStringLiteral("error") : QStringLiteral("message"), kind);
        QCOMPARE(report->Text, text);
    }
}

void ParentEntryTest::entry_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("german");
    QTest::addColumn<Setup>("setup");
    // The answers of the inputs; "<cancel>" cancels, "<host>" is the main
    // directory as a path of this computer.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("certificate");
    QTest::addColumn<QStringList>("messages");
    // The parent's name the table takes; empty: the table stays.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("registerChanged");
    QTest::addColumn<bool>("exportChanged");

    const QString changed = Changed;
    const QStringList none;
    // de picks a text's German form.
    const auto de = [](const UiText& text) { return Pick(text, true); };
    using S = Setup;
    using L = QStringList;

    // Found by any part of the name, a-z folded, in table order.
    QTest::newRow("mother from the menu")
        << "Mutter2" << true << S::AsInstalled << L{"zO", "<keep>"} << true << L{changed} << "Zoe"
        << true << true;
    QTest::newRow("father from the pop-up menu")
        << "Vater1" << true << S::AsInstalled << L{"AU", "<keep>"} << true << L{changed} << "Paul"
        << true << true;
    QTest::newRow("father from the menu in English")
        << "Vater2" << false << S::AsInstalled << L{"paul", "<keep>"} << true
        << L{"Name was changed!"} << "Paul" << true << true;
    // A folder typed without a trailing backslash still finds Kid.exp.
    QTest::newRow("folder without backslash")
        << "Mutter1" << true << S::AsInstalled << L{"Zoe", "C:\\Creatures"} << true << L{changed}
        << "Zoe" << true << true;
    // A host path to the main directory is accepted as well.
    QTest::newRow("folder as a path of this computer")
        << "Mutter2" << true << S::AsInstalled << L{"zoe", "<host>"} << true << L{changed} << "Zoe"
        << true << true;

    // An empty folder becomes "\", the root of drive C:.
    QTest::newRow("empty folder") << "Mutter2" << true << S::AsInstalled << L{"zoe", ""} << true
                                  << L{"Kid.exp wurde nicht gefunden!"} << "Zoe" << true << false;

    // After a cancel at the name, no message, question or file change follows; an empty parent
    // means nothing was asked.
    QTest::newRow("cancel at the name") << "Mutter2" << true << S::AsInstalled << L{"<cancel>"}
                                        << true << none << "" << false << false;
    QTest::newRow("empty name") << "Vater2" << true << S::AsInstalled << L{""} << true << none << ""
                                << false << false;
    QTest::newRow("name not found") << "Mutter2" << true << S::AsInstalled << L{"Zed"} << true
                                    << L{"Zed wurde nicht gefunden!"} << "" << false << false;
    QTest::newRow("name not found in English")
        << "Vater2" << false << S::AsInstalled << L{"Zoë"} << true << L{"Zoë wasn't found!"} << ""
        << false << false;
    // Converted to the game's code page it would read "?", part of "Wer?".
    QTest::newRow("name outside the game's characters")
        << "Mutter2" << true << S::AsInstalled << L{"日"} << true << L{"日 wurde nicht gefunden!"}
        << "" << false << false;
    // "ki" hits Kid itself first, so the own-parent message is shown and nothing changes.
    QTest::newRow("own parent by part of the own name")
        << "Mutter2" << true << S::AsInstalled << L{"ki"} << true
        << L{de(Texts::OwnParent).arg("Kid")} << "" << false << false;

    // With no certificate, only the register is patched; no folder is asked for, and the export
    // stays.
    QTest::newRow("no at the question") << "Mutter2" << true << S::AsInstalled << L{"zoe"} << false
                                        << none << "Zoe" << true << false;
    QTest::newRow("cancel at the folder")
        << "Vater2" << true << S::AsInstalled << L{"paul", "<cancel>"} << true << none << "Paul"
        << true << false;
    // The register cannot be opened, yet the table still takes Zoe, and the export file is changed
    // after the certificate question.
    QTest::newRow("read-only register")
        << "Mutter2" << true << S::ReadOnlyRegister << L{"zoe", "<keep>"} << true
        << L{"Fehler beim Öffnen der Datei Nr.4!!!", changed} << "Zoe" << false << true;
    QTest::newRow("read-only register in English")
        << "Mutter2" << false << S::ReadOnlyRegister << L{"zoe"} << false
        << L{"Error on opening file Nr.4!!!"} << "Zoe" << false << false;
    // The register is cut to 20 bytes after the start, so the table read at the start still holds
    // every norn, but the patch finds the file ending before Kid's entry and reports an error.
    QTest::newRow("register cut short since the start")
        << "Mutter2" << true << S::RegisterCutShort << L{"zoe"} << false
        << L{"error: " + de(Texts::FileEndsEarly)} << "Zoe" << false << false;
    QTest::newRow("export file missing")
        << "Mutter2" << true << S::NoExport << L{"zoe", "<keep>"} << true
        << L{"Kid.exp wurde nicht gefunden!"} << "Zoe" << true << false;
    QTest::newRow("export file of another norn")
        << "Mutter2" << true << S::ExportOfAnotherNorn << L{"zoe", "<keep>"} << true
        << L{"Namensänderung leider mißlungen Nr.7!"} << "Zoe" << true << false;
    QTest::newRow("read-only export file")
        << "Vater2" << false << S::ReadOnlyExport << L{"paul", "<keep>"} << true
        << L{"Error on opening file Nr.5!!!"} << "Paul" << true << false;
    // 82000 spaces make an export file the core rejects as too small.
    QTest::newRow("export file too small")
        << "Mutter2" << true << S::ExportTooSmall << L{"zoe", "<keep>"} << true
        << L{de(Texts::ExportTooSmall)} << "Zoe" << true << false;
}

void ParentEntryTest::entry() {
    QFETCH(QString, command);
    QFETCH(bool, german);
    QFETCH(Setup, setup);
    QFETCH(QStringList, answers);
    QFETCH(bool, certificate);
    QFETCH(QStringList, messages);
    QFETCH(QString, parent);
    QFETCH(bool, registerChanged);
    QFETCH(bool, exportChanged);
    const bool isMother = command.startsWith("Mutter");

    Installation installation;
    Window window(installation);
    TNornForm& form = window.form;
    MainWindowControls ui(form);
    form.SwitchLanguage(german);

    // The current norn is always Kid, record 0, the norn shown when the window opens.
    const Norn* current = &Population[0];
    switch (setup) {
    case Setup::AsInstalled:
        break;
    case Setup::ReadOnlyRegister:
        installation.makeReadOnly(RegisterFile);
        break;
    case Setup::RegisterCutShort:
        installation.write(RegisterFile, RegisterBytes(Population).left(20));
        break;
    case Setup::NoExport:
        QVERIFY(QFile::remove(installation.hostPath(KidExport)));
        break;
    case Setup::ExportOfAnotherNorn:
        installation.write(KidExport, ExportBytes(Population[3]));
        break;
    case Setup::ReadOnlyExport:
        installation.makeReadOnly(KidExport);
        break;
    case Setup::ExportTooSmall:
        installation.write(KidExport, QByteArray(82000, ' '));
        break;
    }
    // The setup changed files only, not the current norn.
    QCOMPARE(form.currentMoniker(), current->Moniker);

    // Each answer maps to one queued text input, in order. "<keep>" becomes the value the folder
    // input offers.
    for (const QString& answer : answers) {
        if (answer == "<cancel>") {
            window.dialogs.textAnswers.push_back(std::nullopt);
        } else if (answer == "<host>") {
            window.dialogs.textAnswers.push_back(installation.hostPath("drive_c/Creatures"));
        } else {
            window.dialogs.textAnswers.push_back(
                answer == "<keep>" ? QString::fromLatin1(MainDirectoryValue) : answer);
        }
    }
    // One question answer is always queued; it stays unused when no question comes.
    window.dialogs.questionAnswers.push_back(certificate);

    const std::vector<testing::TextRecord> tableBefore = testing::TextRecordsOf(form.data());
    const QStringList mumsBefore = Entries(ui.MumList);
    const QStringList dadsBefore = Entries(ui.DadList);
    // The baseline is taken after the setup, so read-only or rewritten files belong to it and only
    // the command's own changes are added.
    std::map<QString, QByteArray> expectedFiles = installation.snapshot();

    QAction* action = Command(form, command);
    QVERIFY(action->isEnabled());
    action->trigger();

    QCOMPARE(Messages(window.dialogs), messages);
    // Every queued text answer was taken, so the inputs asked match the answers given.
    QVERIFY(window.dialogs.textAnswers.empty());
    QVERIFY(!HourglassAtMessage(window.dialogs));
    // The hourglass is gone once the command ends.
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // The dialogs, in the interface language.
    const auto pick = [german](const UiText& text) { return Pick(text, german); };
    const auto inputs = Inputs(window.dialogs);
    QVERIFY(!inputs.empty());
    const auto& nameInput = inputs.front();
    QCOMPARE(nameInput.caption, pick(Texts::InputCaption));
    QCOMPARE(nameInput.text, pick(isMother ? Texts::AskMotherName : Texts::AskFatherName));
    QCOMPARE(nameInput.initialText, QString());
    // The name input allows at most 50 characters.
    QCOMPARE(nameInput.maxLength, 50);
    // A second input, for the export folder, comes only when the certificate was accepted.
    if (inputs.size() > 1) {
        const auto& folderInput = inputs[1];
        QCOMPARE(folderInput.caption, pick(Texts::InputCaption));
        QCOMPARE(folderInput.text, pick(Texts::AskExportFolder));
        QCOMPARE(folderInput.initialText, QString::fromLatin1(MainDirectoryValue));
    }
    // A non-empty parent column means the name was found and the certificate question was asked.
    const bool asked = !parent.isEmpty();
    QCOMPARE(window.dialogs.texts("question"),
             asked ? QStringList{pick(Texts::AskCertificate)} : QStringList());

    // The table: both norns named Kid (records 0 and 3) take the parent,
    // name and moniker; nothing else changes.
    std::vector<testing::TextRecord> expectedTable = tableBefore;
    if (asked) {
        const Norn* named = Named(parent.toStdString());
        QVERIFY(named != nullptr);
        // Both records named Kid, 0 and 3, take the parent in the table.
        for (const std::size_t kid : {std::size_t{0}, std::size_t{3}}) {
            testing::TextRecord& record = expectedTable[kid];
            (isMother ? record.MotherName : record.FatherName) = named->Name;
            (isMother ? record.MotherMoniker : record.FatherMoniker) = named->Moniker;
        }
    }
    QVERIFY(testing::TextRecordsOf(form.data()) == expectedTable);
    // The family page shows only the new parent in that list; the other list stays as it was.
    QCOMPARE(Entries(ui.MumList), asked && isMother ? QStringList{parent} : mumsBefore);
    QCOMPARE(Entries(ui.DadList), asked && !isMother ? QStringList{parent} : dadsBefore);

    // The files: only the current norn's field, in the register's entry and
    // in its export file.
    if (registerChanged || exportChanged) {
        // The rows that change a file always name a parent, so Named finds it here.
        const std::string moniker = Named(parent.toStdString())->Moniker;
        if (registerChanged) {
            std::vector<Norn> norns = Population;
            // Unlike the table, the register file changes only for the current norn's own record;
            // record 3 keeps its parents.
            norns[current == &Population[0] ? 0 : 3] = WithParent(*current, isMother, moniker);
            expectedFiles[RegisterFile] = RegisterBytes(norns);
        }
        if (exportChanged) {
            expectedFiles[KidExport] = ExportBytes(WithParent(*current, isMother, moniker));
        }
    }
    QVERIFY(installation.snapshot() == expectedFiles);

    // The export file is searched and changed under the hourglass.
    QVERIFY(window.files.hourglassAtExportPatch);
}

void ParentEntryTest::realExportFileChangesExactlyTheMothersBytes_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<qsizetype>("offset");
    QTest::newRow("mother") << "Mutter2" << qsizetype(83207);
    QTest::newRow("father") << "Vater2" << qsizetype(83198);
}

void ParentEntryTest::realExportFileChangesExactlyTheMothersBytes() {
    QFETCH(QString, command);
    QFETCH(qsizetype, offset);
    // Without the real file the test is skipped, not failed.
    if (!QFile::exists(QStringLiteral(SIPPORA_REAL_FIXTURES "/export-1kcb.exp"))) {
        QSKIP("the real export file is not beside this checkout");
    }

    // The real file's norn is 1KCB ("42434b31"); its register entry names
    // it Unnamed, and its export lies in a folder of its own.
    const std::vector<Norn> norns = {{"Unnamed", "42434b31", "336d756d", "33646164"},
                                     {"Zoe", "315a4f45", "326d756d", "31646164"}};
    Installation installation(norns);
    const QString exportFile = QStringLiteral("drive_c/Creatures/Exports/Unnamed.exp");
    const QString copy = installation.hostPath(exportFile);
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    QVERIFY(QFile::copy(QStringLiteral(SIPPORA_REAL_FIXTURES "/export-1kcb.exp"), copy));
    // The copy is made readable and writable by its owner, so the patch can change it.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));

    Window window(installation);
    window.dialogs.textAnswers = {QStringLiteral("zoe"), QStringLiteral("C:\\Creatures\\Exports")};
    window.dialogs.questionAnswers = {true};
    std::map<QString, QByteArray> expected = installation.snapshot();
    // The size confirms the fixture is the expected file before any offsets are used.
    QCOMPARE(expected[exportFile].size(), 91225);

    Command(window.form, command)->trigger();

    QCOMPARE(Messages(window.dialogs), QStringList{"Namensänderung durchgeführt!"});
    // Exactly 8 bytes at the parent's offset become the new moniker's text, and nothing else
    // changes. The father's field starts 9 bytes before the mother's.
    expected[exportFile].replace(offset, 8, "315a4f45");
    expected[RegisterFile] =
        RegisterBytes({WithParent(norns[0], command == "Mutter2", "315a4f45"), norns[1]});
    QVERIFY(installation.snapshot() == expected);
}

void ParentEntryTest::umlautsInTheFolderAndTheName() {
    // Jürgen and Kreatüren in the game's code page, the folder in system.reg
    // as Wine writes it.
    const std::vector<Norn> norns = {{"J\xfcrgen", "314a5247", "316d756d", "33646164"},
                                     {"Zoe", "315a4f45", "326d756d", "31646164"}};
    // In the source text, "\\xfc" puts a backslash escape into system.reg, as Wine writes a
    // character beyond ASCII.
    Installation installation(norns, "C:\\\\Spiele\\\\Kreat\\xfcren\\\\",
                              QStringLiteral("drive_c/Spiele/Kreatüren"));
    // The export file's path shows the name converted from the game's code page.
    QCOMPARE(installation.exportFile, QStringLiteral("drive_c/Spiele/Kreatüren/Jürgen.exp"));
    Window window(installation);
    window.dialogs.textAnswers = {QStringLiteral("zoe"), QStringLiteral("C:\\Spiele\\Kreatüren\\")};
    window.dialogs.questionAnswers = {true};
    std::map<QString, QByteArray> expected = installation.snapshot();

    MainWindowControls(window.form).Vater2->trigger();

    // The folder input offers the main directory decoded from the registry.
    QCOMPARE(Inputs(window.dialogs).at(1).initialText, QStringLiteral("C:\\Spiele\\Kreatüren\\"));
    QCOMPARE(Messages(window.dialogs), QStringList{Changed});
    const Norn child = WithParent(norns[0], false, "315a4f45");
    expected[installation.registerFile] = RegisterBytes({child, norns[1]});
    expected[installation.exportFile] = ExportBytes(child);
    QVERIFY(installation.snapshot() == expected);
}

void ParentEntryTest::popupMenuCaptionsFollowTheLanguage() {
    Installation installation;
    Window window(installation);
    TNornForm& form = window.form;
    MainWindowControls ui(form);
    for (const bool german : {false, true}) {
        form.SwitchLanguage(german);
        OpenPopupMenu(form);
        // The captions are checked while the menu is open; hide() closes it before the next
        // language.
        QVERIFY(ui.PopupMenu1->isVisible());
        QCOMPARE(ui.Mutter1->text(), german ? QStringLiteral("&Mutter") : "&Mother");
        QCOMPARE(ui.Vater1->text(), german ? QStringLiteral("&Vater") : "&Father");
        QVERIFY(ui.Mutter1->isEnabled() && ui.Vater1->isEnabled());
        ui.PopupMenu1->hide();
    }
}

void ParentEntryTest::popupMenuOpensOnTheRelationLists() {
    Installation installation;
    Window window(installation);
    TNornForm& form = window.form;
    MainWindowControls ui(form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Each list must open the pop-up menu both on a mouse right click and on a keyboard
    // context-menu event.
    for (NameListBox* list :
         {ui.MumList, ui.DadList, ui.PartnerList, ui.ChildList, ui.SisterList}) {
        // Through the window, as the mouse's click arrives.
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          list->viewport()->mapTo(&form, QPoint(5, 5)));
        QVERIFY2(ui.PopupMenu1->isVisible(), qPrintable(list->objectName()));
        ui.PopupMenu1->hide();
        // The context-menu key, or a screen reader's "show menu", on the list.
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                       list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &fromKeyboard);
        QVERIFY2(ui.PopupMenu1->isVisible(), qPrintable(list->objectName()));
        ui.PopupMenu1->hide();
    }
}

void ParentEntryTest::refreshMovesTheNornUnderItsNewMother() {
    Installation installation;
    Window window(installation);
    TNornForm& form = window.form;
    MainWindowControls ui(form);
    const QAbstractItemModel* tree = ui.TreeView1->model();
    // Kid's parents are unknown: a founder at the top.
    QVERIFY(TopLevelNode(tree, "Kid").isValid());
    // Before the entry, Zoe has no child named Kid.
    QVERIFY(!ChildTexts(tree, TopLevelNode(tree, "Zoe")).contains("Kid"));

    window.dialogs.textAnswers = {QStringLiteral("zoe")};
    window.dialogs.questionAnswers = {false};
    // With no certificate, only the register and the table change.
    ui.Mutter2->trigger();
    // Until the refresh, the tree stays as it was.
    QVERIFY(TopLevelNode(tree, "Kid").isValid());

    // Aktualisieren1 rebuilds the tree from the table.
    ui.Aktualisieren1->trigger();
    QVERIFY(!TopLevelNode(tree, "Kid").isValid());
    // Both norns named Kid took Zoe as their mother.
    QCOMPARE(ChildTexts(tree, TopLevelNode(tree, "Zoe")), (QStringList{"Kid", "Kid"}));
    QCOMPARE(form.data().record(1).Generation, 2);
    QVERIFY(form.data().record(2).IsMother);
}

// The tree is built when first needed; one first needed after the entry still
// shows the parents as they were when it was asked for.
void ParentEntryTest::treeFirstReadAfterTheEntryShowsTheOldParents() {
    Installation installation;
    Window window(installation);
    TNornForm& form = window.form;
    MainWindowControls ui(form);
    window.dialogs.textAnswers = {QStringLiteral("zoe")};
    window.dialogs.questionAnswers = {false};
    ui.Mutter2->trigger();
    QCOMPARE(std::string(form.data().text(form.data().record(1).MotherName)), std::string("Zoe"));

    // The tree is first built here, after the entry.
    ui.Stammbaum1->trigger();
    const QAbstractItemModel* tree = ui.TreeView1->model();
    QVERIFY(TopLevelNode(tree, "Kid").isValid());
    QVERIFY(!ChildTexts(tree, TopLevelNode(tree, "Zoe")).contains("Kid"));
}

void ParentEntryTest::theNewParentsFamilyPageShowsTheChildAtOnce() {
    Installation installation;
    Window window(installation);
    TNornForm& form = window.form;
    MainWindowControls ui(form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Clicks the centre of a row's rectangle in the list's viewport, as a mouse does.
    const auto click = [](NameListBox* list, int row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };

    window.dialogs.textAnswers = {QStringLiteral("zoe")};
    window.dialogs.questionAnswers = {false};
    ui.Mutter2->trigger();
    // No refresh: the family page follows the table at once, both ways.
    click(ui.MumList, 0);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Zoe"));
    QCOMPARE(Entries(ui.ChildList), (QStringList{"Kid", "Kid"}));
    // Row 0 of Zoe's children is the first Kid, record 0.
    click(ui.ChildList, 0);
    QCOMPARE(form.currentMoniker(), Population[0].Moniker);
    QCOMPARE(Entries(ui.MumList), QStringList{"Zoe"});
    QCOMPARE(Entries(ui.SisterList), QStringList{});
}

QTEST_MAIN(ParentEntryTest)
#include "ParentEntryTest.moc"
