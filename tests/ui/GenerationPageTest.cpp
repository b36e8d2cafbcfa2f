// The generation page, the page changes and following a click in the tree.

#include "ui/common/NameListBox.h"
#include "ui/support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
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
    void statisticsPageHookRunsOnEveryEntry();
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
    QCOMPARE(form.Data.MaxGeneration, 12);
    QCOMPARE(form.ListView1->model()->rowCount(), 12);
    QCOMPARE(form.ListView1->model()->index(11, 0).data().toString(), QStringLiteral("12.Gen"));
    form.PageControl1->setCurrentWidget(form.GenSheet);
    ClickRow(form.ListView1, item);
    QCOMPARE(Entries(form.GenList), names);
    // The family page is not redrawn by a click on an item.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Gen1a"));
}

void GenerationPageTest::deepRegistersGetTheMessage() {
    MainWindowFixture f(Lineage(100));
    TNornForm& form = f.form();
    QCOMPARE(form.Data.MaxGeneration, 100);
    form.PageControl1->setCurrentWidget(form.GenSheet);
    QCOMPARE(f.dialogs.texts(),
             QStringList{"Bitte kontaktieren Sie den Entwickler des Programms!"});
    form.IsGerman = false;
    ClickRow(form.ListView1, 4);
    QCOMPARE(f.dialogs.texts().last(),
             QStringLiteral("Please contact the author of this program!"));
    QCOMPARE(form.GenList->count(), 0);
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
    form.CheckBox->setChecked(alphabetical);
    form.Generation1Click();
    QCOMPARE(form.PageControl1->currentWidget(), form.GenSheet);
    QCOMPARE(Entries(form.GenList), (QStringList{"Zed", "Ann", "Anna"}));
    ClickRow(form.GenList, 2);
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Anna"));
    QCOMPARE(form.CurrentMoniker, std::string("a0000002"));
    QCOMPARE(SelectedText(form.NornList), QStringLiteral("Anna"));
    QCOMPARE(form.PageControl1->currentWidget(), form.GenSheet);
}

void GenerationPageTest::enteringThePageFollowsNornList() {
    MainWindowFixture f(Lineage(4));
    TNornForm& form = f.form();
    // Gen3b: in table order entry 5 is record 6.
    form.NornList->selectRow(5);
    form.Generation1Click();
    QCOMPARE(SelectedText(form.ListView1), QStringLiteral("3.Gen"));
    QCOMPARE(Entries(form.GenList), (QStringList{"Gen3a", "Gen3b"}));
    QCOMPARE(SelectedText(form.GenList), QStringLiteral("Gen3b"));
    QCOMPARE(form.CurrentName, std::string("Gen3b"));
    // CurrentName follows NornList, the family page is not redrawn.
    QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/Gen1a"));
    QVERIFY(form.ListView1->hasFocus());

    // Picking a norn in NornList while the page is open follows it too.
    ClickRow(form.NornList, 1);
    QCOMPARE(SelectedText(form.ListView1), QStringLiteral("1.Gen"));
    QCOMPARE(SelectedText(form.GenList), QStringLiteral("Gen1b"));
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
    QCOMPARE(form.Data.Record(11).Generation, 5);
    QCOMPARE(form.Data.Record(12).Generation, 2);
    form.CheckBox->setChecked(true);
    form.NornList->selectRow(form.NornList->names().firstEqual("Twin") + 1);
    form.Generation1Click();
    QCOMPARE(SelectedText(form.ListView1), QStringLiteral("5.Gen"));
    QCOMPARE(SelectedText(form.GenList), QStringLiteral("Twin"));
}

void GenerationPageTest::nothingToFollowWithoutASelection() {
    MainWindowFixture f(Lineage(3));
    TNornForm& form = f.form();
    form.NornList->clearListSelection();
    form.Generation1Click();
    QCOMPARE(form.ListView1->selectionModel()->selectedIndexes().size(), 0);
    QCOMPARE(form.GenList->count(), 0);
    QCOMPARE(form.CurrentName, std::string("Gen1a"));
    QVERIFY(f.dialogs.shown.empty());
}

void GenerationPageTest::statisticsPageHookRunsOnEveryEntry() {
    MainWindowFixture f(Lineage(2));
    TNornForm& form = f.form();
    int entered = 0;
    form.EnterStatisticsPage = [&] { ++entered; };
    form.Statistik1Click();
    QCOMPARE(form.PageControl1->currentWidget(), form.Statistik);
    form.NornFamilie1Click();
    QCOMPARE(form.PageControl1->currentWidget(), form.NornSheet);
    form.PageControl1->setCurrentWidget(form.Statistik);
    QCOMPARE(entered, 2);
    // Opening a page from code raises no second change.
    form.Statistik1->trigger();
    QCOMPARE(entered, 3);
}

void GenerationPageTest::treeClickShowsTheNodesNorn_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("showsNorn");
    QTest::addColumn<QString>("shows");
    QTest::newRow("plain name") << "Bo" << true << "Bo";
    QTest::newRow("shorter entry above") << "Bob" << true << "Bob";
    QTest::newRow("suffixed node") << "Bo (Vater?)" << true << "Bo";
    QTest::newRow("empty name at the top level") << "" << true << "";
    QTest::newRow("empty name under the unknown parents") << " (Eltern?)" << true << "";
    QTest::newRow("unknown parents node") << "?" << false << "";
}

void GenerationPageTest::treeClickShowsTheNodesNorn() {
    QFETCH(QString, node);
    QFETCH(bool, showsNorn);
    QFETCH(QString, shows);
    // B, Bo and Bob in this order: a node's text contains the shorter names
    // above it, yet a click shows the node's own norn. Two norns without a
    // name, both hatched from eggs (parents unknown): a founder at the top
    // level, and one of a later generation (the game's own count, set here
    // as the register holds none) under "?".
    MainWindowFixture f({{"B", "b0000001", "", ""},
                         {"Bo", "b0000002", "b0000001", ""},
                         {"Bob", "b0000003", "b0000001", ""},
                         {"", "e0000001", "316d756d", "31646164"},
                         {"", "e0000002", "326d756d", "32646164"}});
    TNornForm& form = f.form();
    form.Data.NornTable.back().Generation = 2;
    form.Aktualisieren1Click();
    form.Stammbaum1Click();
    const QModelIndex index = FindNode(form.TreeView1, node);
    QVERIFY(index.isValid());
    ClickRow(form.TreeView1, index);
    if (!showsNorn) {
        QCOMPARE(form.NornList->selectedRow(), -1);
        QCOMPARE(form.windowTitle(), QStringLiteral("Sippora/B"));
    } else {
        QVERIFY(form.NornList->selectedRow() != -1);
        QCOMPARE(SelectedText(form.NornList), shows);
        QCOMPARE(form.windowTitle(), "Sippora/" + shows);
        QCOMPARE(form.NornEdit->text(), shows);
    }
}

QTEST_MAIN(GenerationPageTest)
#include "GenerationPageTest.moc"
