// The generation page, the page changes and following a click in the tree.

#include "ui/common/NameListBox.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/MainWindowControls.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace sippora;
using namespace sippora::mainwindowtest;

namespace {

std::string Moniker(int n) {
    return QStringLiteral("n%1").arg(n, 7, 10, QLatin1Char('0')).toStdString();
}

// A line of mothers and daughters over `generations` generations, each with
// a sister born beside her.
std::vector<TestNorn> Lineage(int generations) {
    std::vector<TestNorn> norns;
    for (int g = 1; g <= generations; ++g) {
        const std::string mother = g == 1 ? std::string() : Moniker(2 * (g - 1));
        norns.push_back({"Gen" + std::to_string(g) + "a", Moniker(2 * g - 1), mother, ""});
        norns.push_back({"Gen" + std::to_string(g) + "b", Moniker(2 * g), mother, ""});
    }
    return norns;
}

QModelIndex FindNode(QTreeView* tree, const QString& text) {
    const QModelIndexList found =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                             Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

} // namespace

class GenerationPageTest : public QObject {
    Q_OBJECT

private slots:
    void itemsListTheirGeneration_data();
    void itemsListTheirGeneration();
    void deepRegistersGetTheMessage();
    void genListClickShowsTheClickedNorn_data();
    void genListClickShowsTheClickedNorn();
    void enteringThePageFollowsNornList();
    void alikeNamesFollowTheFirstInTableOrder();
    void nothingToFollowWithoutASelection();
    void everyEntryOfTheStatisticsPageStartsWithTheFirst();
    void treeClickShowsTheNodesNorn_data();
    void treeClickShowsTheNodesNorn();
};

void GenerationPageTest::itemsListTheirGeneration_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("1.Gen") << 0 << QStringList{"Gen1a", "Gen1b"};
    QTest::newRow("3.Gen") << 2 << QStringList{"Gen3a", "Gen3b"};
    QTest::newRow("12.Gen") << 11 << QStringList{"Gen12a", "Gen12b"};
}

void GenerationPageTest::itemsListTheirGeneration() {
    QFETCH(int, item);
    QFETCH(QStringList, names);
    MainWindowFixture f(Lineage(12));
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(form.data().MaxGeneration, 12);
    QCOMPARE(ui.ListView1->model()->rowCount(), 12);
    QCOMPARE(ui.ListView1->model()->index(11, 0).data().toString(), QStringLiteral("12.Gen"));
    ui.PageControl1->setCurrentWidget(ui.GenSheet);
    ClickRow(ui.ListView1, item);
    QCOMPARE(Entries(ui.GenList), names);
    // The family page is not redrawn by a click on an item.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Gen1a"));
}

void GenerationPageTest::deepRegistersGetTheMessage() {
    MainWindowFixture f(Lineage(100));
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(form.data().MaxGeneration, 100);
    ui.PageControl1->setCurrentWidget(ui.GenSheet);
    QCOMPARE(f.dialogs.texts(),
             QStringList{"Bitte kontaktieren Sie den Entwickler des Programms!"});
    form.SwitchLanguage(false);
    ClickRow(ui.ListView1, 4);
    QCOMPARE(f.dialogs.texts().last(),
             QStringLiteral("Please contact the author of this program!"));
    QCOMPARE(ui.GenList->count(), 0);
}

void GenerationPageTest::genListClickShowsTheClickedNorn_data() {
    QTest::addColumn<bool>("alphabetical");
    QTest::newRow("table order") << false;
    QTest::newRow("alphabetical") << true;
}

void GenerationPageTest::genListClickShowsTheClickedNorn() {
    QFETCH(bool, alphabetical);
    // Ann stands above Anna, and the text "Anna" contains "Ann": the click on
    // Anna still shows Anna and highlights her own entry.
    MainWindowFixture f(
        {{"Zed", "z0000001", "", ""}, {"Ann", "a0000001", "", ""}, {"Anna", "a0000002", "", ""}});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.CheckBox->setChecked(alphabetical);
    ui.Generation1->trigger();
    QCOMPARE(ui.PageControl1->currentWidget(), ui.GenSheet);
    QCOMPARE(Entries(ui.GenList), (QStringList{"Zed", "Ann", "Anna"}));
    ClickRow(ui.GenList, 2);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Anna"));
    QCOMPARE(form.currentMoniker(), std::string("a0000002"));
    QCOMPARE(SelectedText(ui.NornList), QStringLiteral("Anna"));
    QCOMPARE(ui.PageControl1->currentWidget(), ui.GenSheet);
}

void GenerationPageTest::enteringThePageFollowsNornList() {
    MainWindowFixture f(Lineage(4));
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    // Gen3b: in table order entry 5 is record 6.
    ui.NornList->selectRow(5);
    ui.Generation1->trigger();
    QCOMPARE(SelectedText(ui.ListView1), QStringLiteral("3.Gen"));
    QCOMPARE(Entries(ui.GenList), (QStringList{"Gen3a", "Gen3b"}));
    QCOMPARE(SelectedText(ui.GenList), QStringLiteral("Gen3b"));
    QCOMPARE(form.currentName(), std::string("Gen3b"));
    // CurrentName follows NornList, the family page is not redrawn.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Gen1a"));
    QVERIFY(ui.ListView1->hasFocus());

    // Picking a norn in NornList while the page is open follows it too.
    ClickRow(ui.NornList, 1);
    QCOMPARE(SelectedText(ui.ListView1), QStringLiteral("1.Gen"));
    QCOMPARE(SelectedText(ui.GenList), QStringLiteral("Gen1b"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Gen1b"));
}

void GenerationPageTest::alikeNamesFollowTheFirstInTableOrder() {
    // Two norns called Twin in generations 2 and 5; in alphabetical order
    // the page follows the first of them in table order.
    std::vector<TestNorn> norns = Lineage(5);
    norns.push_back({"Twin", "t0000005", Moniker(8), ""});
    norns.push_back({"Twin", "t0000002", Moniker(2), ""});
    MainWindowFixture f(norns);
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QCOMPARE(form.data().record(11).Generation, 5);
    QCOMPARE(form.data().record(12).Generation, 2);
    ui.CheckBox->setChecked(true);
    ui.NornList->selectRow(ui.NornList->names().firstEqual("Twin") + 1);
    ui.Generation1->trigger();
    QCOMPARE(SelectedText(ui.ListView1), QStringLiteral("5.Gen"));
    QCOMPARE(SelectedText(ui.GenList), QStringLiteral("Twin"));
}

void GenerationPageTest::nothingToFollowWithoutASelection() {
    MainWindowFixture f(Lineage(3));
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    ui.NornList->clearListSelection();
    ui.Generation1->trigger();
    QCOMPARE(ui.ListView1->selectionModel()->selectedIndexes().size(), 0);
    QCOMPARE(ui.GenList->count(), 0);
    QCOMPARE(form.currentName(), std::string("Gen1a"));
    QVERIFY(f.dialogs.shown().empty());
}

void GenerationPageTest::everyEntryOfTheStatisticsPageStartsWithTheFirst() {
    MainWindowFixture f(Lineage(2));
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    QComboBox* combo = ui.StatistikPage->Combo;
    // Every entry, by the menu or by the page's tab, starts with the first
    // statistic again.
    ui.Statistik1->trigger();
    QCOMPARE(ui.PageControl1->currentWidget(), ui.Statistik);
    QCOMPARE(combo->currentIndex(), 0);
    combo->setCurrentIndex(3);
    ui.NornFamilie1->trigger();
    QCOMPARE(ui.PageControl1->currentWidget(), ui.NornSheet);
    ui.PageControl1->setCurrentWidget(ui.Statistik);
    QCOMPARE(combo->currentIndex(), 0);
    combo->setCurrentIndex(3);
    ui.Statistik1->trigger();
    QCOMPARE(combo->currentIndex(), 0);
}

void GenerationPageTest::treeClickShowsTheNodesNorn_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("showsNorn");
    QTest::addColumn<QString>("shows");
    QTest::newRow("plain name") << false << "Bo" << true << "Bo";
    QTest::newRow("shorter entry above") << false << "Bob" << true << "Bob";
    QTest::newRow("suffixed node") << false << "Bo (Vater?)" << true << "Bo";
    // Without its suffix the text would first contain the entry B above.
    QTest::newRow("English suffixed node") << true << "Bo (father?)" << true << "Bo";
    QTest::newRow("empty name at the top level") << false << "" << true << "";
    QTest::newRow("empty name under the unknown parents") << false << " (Eltern?)" << true << "";
    QTest::newRow("empty name under the unknown parents, English")
        << true << " (parents?)" << true << "";
    QTest::newRow("unknown parents node") << false << "?" << false << "";
}

void GenerationPageTest::treeClickShowsTheNodesNorn() {
    QFETCH(bool, english);
    QFETCH(QString, node);
    QFETCH(bool, showsNorn);
    QFETCH(QString, shows);
    // B, Bo and Bob in this order: a node's text contains the shorter names
    // above it, yet a click shows the node's own norn. Two norns without a
    // name: a founder hatched from an egg at the top level, and its child by
    // an unknown father, whose nameless mother reads "?" too, so it stands
    // under "?".
    MainWindowFixture f({{"B", "b0000001", "", ""},
                         {"Bo", "b0000002", "b0000001", ""},
                         {"Bob", "b0000003", "b0000001", ""},
                         {"", "e0000001", "316d756d", "31646164"},
                         {"", "e0000002", "e0000001", "32646164"}});
    TNornForm& form = f.form();
    MainWindowControls ui(form);
    form.SwitchLanguage(!english);
    ui.Stammbaum1->trigger();
    const QModelIndex index = FindNode(ui.TreeView1, node);
    QVERIFY(index.isValid());
    ClickRow(ui.TreeView1, index);
    if (!showsNorn) {
        QCOMPARE(ui.NornList->selectedRow(), -1);
        QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/B"));
    } else {
        QVERIFY(ui.NornList->selectedRow() != -1);
        QCOMPARE(SelectedText(ui.NornList), shows);
        QCOMPARE(form.windowTitle(), "Sippora/" + shows);
        QCOMPARE(ui.NornEdit->text(), shows);
    }
}

QTEST_MAIN(GenerationPageTest)
#include "GenerationPageTest.moc"
