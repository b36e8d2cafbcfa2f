// The desktop's dialogs (QtUserDialogs) speak the program's language: the
// standard buttons of a question, an input and the save dialog, the save
// dialog's labels and its own question before replacing a file, in German
// and in English, and after the main window's language switch.

#include "support/FakeGameFiles.h"
#include "ui/common/QtUserDialogs.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <deque>
#include <functional>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// What one open dialog showed: its visible push buttons, and the labels
// and text of a message box or file dialog, mnemonics removed.
struct Seen {
    // Button order is not compared as shown: the tests sort both lists first.
    QStringList buttons;
    // A message box's text as given, or a file dialog's look-in and file-name labels joined by " |
    // ". It stays empty for an input dialog.
    QString text;
};

// Removes every ampersand, so "&Ja" and "Ja" compare equal.
QString Plain(QString text) {
    return text.remove(u'&');
}

Seen Look(QWidget* dialog) {
    Seen seen;
    // Hidden buttons are skipped, so only the buttons the user can actually see count.
    for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->isVisible()) {
                seen.buttons << Plain(button->text());
            }
        }
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.text = box->text();
    }
    if (qobject_cast<QFileDialog*>(dialog) != nullptr) {
        // Both labels are looked up by object name. The German row expects "Suchen in: |
        // Dateiname:".
        seen.text = Plain(dialog->findChild<QLabel*>("lookInLabel")->text()) + " | " +
                    Plain(dialog->findChild<QLabel*>("fileNameLabel")->text());
    }
    return seen;
}

// Runs `action`, which opens dialogs one after another (or one inside
// another); each dialog that comes on top is looked at and then handled by
// the next of `answers`, which must close it or open the next one.
std::vector<Seen> Answering(std::deque<std::function<void(QWidget*)>> answers,
                            const std::function<void()>& action) {
    // The results, the last handled dialog and the timer live in this frame. action() runs the
    // modal dialogs' nested event loops, and the timer keeps firing inside them.
    std::vector<Seen> seen;
    // A QPointer turns null once its dialog is deleted. A later dialog that reuses the same
    // address is therefore still handled.
    QPointer<QWidget> handled;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Skips the tick when no modal dialog is up, when the one already answered is still on top
        // while it closes, or when a dialog is not yet visible.
        if (dialog == nullptr || dialog == handled || !dialog->isVisible()) {
            return;
        }
        handled = dialog;
        seen.push_back(Look(dialog));
        // An extra dialog is closed so action() cannot wait on it forever. The caller can still
        // tell from the size of the returned list.
        if (answers.empty()) {
            qWarning("an unexpected dialog: %s", qPrintable(seen.back().text));
            dialog->close();
            return;
        }
        // From outside the timer's own call: an answer may open a dialog
        // that waits, and the timer must go on meanwhile.
        QTimer::singleShot(0, dialog, [dialog, answer = answers.front()] { answer(dialog); });
        answers.pop_front();
    });
    // Started before action() so it fires inside the dialogs' event loops. It stops when poll is
    // destroyed on return.
    poll.start();
    action();
    return seen;
}

// Each dialog used here is a QDialog, so reject() closes a message box, an input or a file dialog
// with the cancel result.
void Cancel(QWidget* dialog) {
    qobject_cast<QDialog*>(dialog)->reject();
}

} // namespace

class DialogLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsAndLabels_data();
    void buttonsAndLabels();
    void replacingAFileIsAskedInTheLanguage_data();
    void replacingAFileIsAskedInTheLanguage();
    void mainWindowSwitchReachesTheDialogs();
};

void DialogLanguageTest::buttonsAndLabels_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("text");

    // Each row gives the dialog to open, the buttons it must show and the text it must display. An
    // input dialog shows no text in Look, so the input rows expect an empty one.
    QTest::newRow("question, German")
        << true << "yes/no" << QStringList{"Ja", "Nein"} << "Name in die Geburtsurkunde eintragen?";
    QTest::newRow("question, English") << false << "yes/no" << QStringList{"Yes", "No"}
                                       << "Enter the name in the birth certificate?";
    QTest::newRow("confirmation, German")
        << true << "ok/cancel" << QStringList{"OK", "Abbrechen"} << "Statistiken drucken?";
    QTest::newRow("confirmation, English")
        << false << "ok/cancel" << QStringList{"OK", "Cancel"} << "Print statistics?";
    QTest::newRow("input, German") << true << "input" << QStringList{"OK", "Abbrechen"} << "";
    QTest::newRow("input, English") << false << "input" << QStringList{"OK", "Cancel"} << "";
    QTest::newRow("save dialog, German")
        << true << "save" << QStringList{"Speichern", "Abbrechen"} << "Suchen in: | Dateiname:";
    QTest::newRow("save dialog, English")
        << false << "save" << QStringList{"Save", "Cancel"} << "Look in: | File name:";
}

void DialogLanguageTest::buttonsAndLabels() {
    QFETCH(bool, isGerman);
    QFETCH(QString, dialog);
    QFETCH(QStringList, buttons);
    QFETCH(QString, text);
    QtUserDialogs dialogs;
    dialogs.SetGerman(isGerman);
    // A single Cancel answers the single dialog, and each call must then report a cancellation.
    const auto seen = Answering({Cancel}, [&] {
        if (dialog == "yes/no") {
            QVERIFY(!dialogs.AskYesNo(nullptr, text));
        } else if (dialog == "ok/cancel") {
            QVERIFY(!dialogs.AskOkCancel(nullptr, text));
        } else if (dialog == "input") {
            QVERIFY(!dialogs.AskText(nullptr, "Sippora", "Name:", "", 10));
        } else {
            QVERIFY(!dialogs.AskSaveFileName(nullptr, "*.txt (*.txt)", "txt"));
        }
    });
    // Exactly one dialog came up. Any extra dialog would have been closed as unexpected, and it
    // would make the size larger.
    QCOMPARE(seen.size(), std::size_t(1));
    QStringList shown = seen[0].buttons;
    shown.sort();
    buttons.sort();
    // Both lists are sorted, so the test compares only which buttons appear, not their order.
    QCOMPARE(shown, buttons);
    QCOMPARE(seen[0].text, text);
}

void DialogLanguageTest::replacingAFileIsAskedInTheLanguage_data() {
    QTest::addColumn<bool>("isGerman");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("German") << true << "existiert bereits" << QStringList{"Ja", "Nein"};
    QTest::newRow("English") << false << "already exists" << QStringList{"Yes", "No"};
}

void DialogLanguageTest::replacingAFileIsAskedInTheLanguage() {
    QFETCH(bool, isGerman);
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    // An empty old.txt in a fresh temporary folder makes the save dialog ask before it replaces
    // that file.
    QTemporaryDir folder;
    QFile old(folder.filePath("old.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();

    QtUserDialogs dialogs;
    dialogs.SetGerman(isGerman);
    // Fills the dialog's own file-name field and clicks Save, which brings the replace question up
    // on top of the file dialog.
    const auto typeOldAndSave = [&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        files->setDirectory(folder.path());
        files->findChild<QLineEdit*>("fileNameEdit")->setText("old.txt");
        files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
    // Declining the replacement returns to the file dialog, which Cancel then closes. So three
    // dialogs come up in turn, and nothing is chosen.
    const auto no = [](QWidget* box) {
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    };
    std::optional<QString> chosen;
    const auto seen = Answering({typeOldAndSave, no, Cancel}, [&] {
        chosen = dialogs.AskSaveFileName(nullptr, "*.txt (*.txt)", "txt");
    });
    QCOMPARE(seen.size(), std::size_t(3));
    // Only a fragment of the question is checked, together with the file name it must mention.
    QVERIFY2(seen[1].text.contains("old.txt") && seen[1].text.contains(question),
             qPrintable(seen[1].text));
    QStringList shown = seen[1].buttons;
    shown.sort();
    buttons.sort();
    QCOMPARE(shown, buttons);
    QVERIFY(!chosen);
}

void DialogLanguageTest::mainWindowSwitchReachesTheDialogs() {
    // A single-record installation lets FormCreate succeed, as the comparison below requires.
    FakeGameFiles files = InstallationOf({{"Mum", "m0000001", "", ""}});
    QtUserDialogs dialogs;
    testing::RecordingSound sound;
    testing::RecordingHelp help;
    TNornForm form({files, dialogs, sound, help});
    QCOMPARE(form.FormCreate(), FormCreateOutcome::Created);
    form.show();
    StatisticsPage& page = *MainWindowControls(form).StatistikPage;

    // Per the size checks below, printing and saving each open one dialog, and both are cancelled.
    const auto askAndSave = [&] {
        page.DruckenClick();
        page.SpeichernClick();
    };
    // The program starts in German.
    auto seen = Answering({Cancel, Cancel}, askAndSave);
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].text, QStringLiteral("Statistiken drucken?"));
    QVERIFY(seen[0].buttons.contains("Abbrechen"));
    QVERIFY(seen[1].buttons.contains("Speichern"));

    // After the switch, the same two dialogs must speak English, file-dialog labels included. That
    // shows the window passes its language on to these dialogs.
    form.SwitchLanguage(false);
    seen = Answering({Cancel, Cancel}, askAndSave);
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[0].text, QStringLiteral("Print statistics?"));
    QVERIFY(seen[0].buttons.contains("Cancel"));
    QVERIFY(seen[1].buttons.contains("Save"));
    QCOMPARE(seen[1].text, QStringLiteral("Look in: | File name:"));

    // Switching back checks that German returns, not only that English holds.
    form.SwitchLanguage(true);
    seen = Answering({Cancel, Cancel}, askAndSave);
    QCOMPARE(seen.size(), std::size_t(2));
    QVERIFY(seen[0].buttons.contains("Abbrechen"));
    QCOMPARE(seen[1].text, QStringLiteral("Suchen in: | Dateiname:"));
}

QTEST_MAIN(DialogLanguageTest)
#include "DialogLanguageTest.moc"
