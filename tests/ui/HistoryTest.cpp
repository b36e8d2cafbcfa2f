// Back and forward over the norns shown: the menu items and their keys, the
// mouse's buttons, and the history kept through a language switch and a
// register read anew, without the norns it removed.

#include "ui/common/NameListBox.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

// Mum and Dad with their children Kid and Baby.
const std::vector<TestNorn> Family =
    With(ParentsAndKid, {"Baby", "b0000001", "m0000001", "d0000001"});

QAction* Item(TNornForm& form, const char* name) {
    auto* item = form.findChild<QAction*>(name);
    if (item == nullptr) {
        qFatal("no menu item %s", name);
    }
    return item;
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void backAndForwardLikeABrowser();
    void keysAndMouseButtons();
    void survivesALanguageSwitchAndSkipsRemovedNorns();
};

void HistoryTest::backAndForwardLikeABrowser() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    QAction* back = Item(form, "Zurueck1");
    QAction* forward = Item(form, "Vorwaerts1");
    QVERIFY(!back->isEnabled());
    form.ShowNorn("Kid");
    form.ShowNorn("Baby");

    back->trigger();
    QCOMPARE(form.currentName(), std::string("Kid"));
    QCOMPARE(MainWindowControls(form).NornEdit->text(), QStringLiteral("Kid"));
    back->trigger();
    QCOMPARE(form.currentName(), std::string("Mum"));
    QVERIFY(!back->isEnabled());
    forward->trigger();
    QCOMPARE(form.currentName(), std::string("Kid"));

    // A norn shown another way drops what lay ahead.
    form.ShowNorn("Dad");
    QVERIFY(!forward->isEnabled());
    back->trigger();
    QCOMPARE(form.currentName(), std::string("Kid"));
}

void HistoryTest::keysAndMouseButtons() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    const MainWindowControls c(form);
    form.ShowNorn("Kid");

    QTest::keyClick(&form, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(form.currentName(), std::string("Mum"));
    QTest::keyClick(&form, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(form.currentName(), std::string("Kid"));

    // Over NornList, whose click would otherwise show the norn under it.
    QWidget* list = c.NornList->viewport();
    QTest::mouseClick(list, Qt::BackButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(form.currentName(), std::string("Mum"));
    QTest::mouseClick(list, Qt::ForwardButton, Qt::NoModifier, QPoint(5, 30));
    QCOMPARE(form.currentName(), std::string("Kid"));
}

void HistoryTest::survivesALanguageSwitchAndSkipsRemovedNorns() {
    MainWindowFixture window(Family);
    TNornForm& form = window.form();
    form.ShowNorn("Kid");
    form.ShowNorn("Dad");
    form.ShowNorn("Baby");
    form.SwitchLanguage(false);
    QCOMPARE(Item(form, "Zurueck1")->text(), QStringLiteral("&Back"));

    window.files.Files[RegisterPath] = RegisterOf({Family[0], Family[2], Family[3]});
    form.ReadAgain();
    QCOMPARE(form.currentName(), std::string("Baby"));

    Item(form, "Zurueck1")->trigger();
    QCOMPARE(form.currentName(), std::string("Kid")); // Dad is gone
    Item(form, "Zurueck1")->trigger();
    QCOMPARE(form.currentName(), std::string("Mum"));
    QVERIFY(!Item(form, "Zurueck1")->isEnabled());
}

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
