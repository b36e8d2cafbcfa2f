/*
 * Tests the family tree model and its controller against a QTreeView: the rows and texts built
 * from a norn table, how ExpandAll stays within its row bound, how selecting a node opens its
 * ancestors and scrolls to it, how a language switch changes the texts, and how a rebuild resets
 * the view. init pairs each test with a fresh view, controller and QAbstractItemModelTester. The
 * tester checks the model's consistency throughout every test. build keeps the table in the
 * fixture for as long as the controller's tree may use it.
 */
#include "ui/mainwindow/FamilyTreeModel.h"

#include "core/familytree/TreeTables.h"
#include "ui/mainwindow/FamilyTreeController.h"

#include <memory>
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <string>
#include <vector>

using namespace sippora;

namespace {

using testing::Norn;

// testing::CoupleLineage, so that generation g stands 2^(g-1) times in the
// tree, plus one orphan.
std::vector<testing::TextRecord> CoupleLineage(int generations) {
    // With generations M and F pairing per generation, each founder's subtree of 4 generations
    // holds 1 + 2 + 4 + 8 = 15 rows, which the row counts below rely on.
    std::vector<testing::TextRecord> table = testing::CoupleLineage(generations);
    // The orphan's parents are not in the table, so it appears under the top-level "?" node as
    // "Waise (Eltern?)".
    table.push_back(Norn("Waise", 2));
    return table;
}

QString Text(const QModelIndex& index) {
    return index.data(Qt::DisplayRole).toString();
}

// Rows the view shows when everything on screen is scrolled through.
int LaidOutRows(const QTreeView& view) {
    int rows = 0;
    // indexBelow only steps into expanded nodes, so this counts the rows a user could reach by
    // scrolling, not every row in the model.
    for (QModelIndex at = view.model()->index(0, 0); at.isValid(); at = view.indexBelow(at)) {
        ++rows;
    }
    return rows;
}

// Whether the row's text starts inside the viewport and the column holds all
// of it. Deep rows start far to the right (19 pixels per level).
bool OnScreen(const QTreeView& view, const QModelIndex& index) {
    // visualRect is in viewport coordinates, so a deep row that has not been scrolled into view
    // gets a negative or too-large left edge and fails the check.
    const QRect row = view.visualRect(index);
    return row.height() > 0 && row.top() >= 0 && row.bottom() <= view.viewport()->height() &&
           row.left() >= 0 && row.left() < view.viewport()->width() &&
           row.width() >= view.fontMetrics().horizontalAdvance(Text(index));
}

QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class FamilyTreeModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        view_ = std::make_unique<QTreeView>();
        controller_ = std::make_unique<FamilyTreeController>(view_.get());
        // QtTest mode turns any inconsistency the tester finds in the model's signals or indexes
        // into a failure of the running test.
        tester_ = std::make_unique<QAbstractItemModelTester>(
            controller_->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        // The tester goes first because it watches the model reached through the controller. The
        // view goes last because the controller was built on it.
        tester_.reset();
        controller_.reset();
        view_.reset();
    }

    // The tree of the table, which the test keeps as the window keeps its own.
    void build(const std::vector<testing::TextRecord>& table) {
        table_ = testing::TableOf(table);
        controller_->BuildFamilyTree(table_);
    }

    void rowsFollowTheSharedTreeAndShowWindows1252Names() {
        QVERIFY(!controller_->hasNodes());
        QCOMPARE(controller_->model()->rowCount(), 0);
        // The first name holds a raw Windows-1252 byte. Kid2 names Kid as both parents, so it
        // stands twice under Kid. Kid names only one parent, so it also shows under "?" with the
        // missing-father suffix.
        build({Norn("J\xFCrgen", 1), Norn("Kid", 2, "J\xFCrgen"), Norn("Kid2", 3, "Kid", "Kid")});
        QVERIFY(controller_->hasNodes());
        auto* model = controller_->model();
        // Two top-level rows: the founder and the "?" node.
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex founder = model->index(0, 0);
        QCOMPARE(Text(founder), QString::fromUtf8("J\xC3\xBCrgen"));
        const QModelIndex kid = model->index(0, 0, founder);
        QCOMPARE(Text(kid), QStringLiteral("Kid"));
        QCOMPARE(model->rowCount(kid), 2);
        QCOMPARE(model->parent(model->index(1, 0, kid)), kid);
        QCOMPARE(Text(model->index(0, 0, model->index(1, 0))), QStringLiteral("Kid (Vater?)"));
        // Row 7 is out of range under "?", so the model must return an invalid index.
        QVERIFY(!model->index(7, 0, model->index(1, 0)).isValid());
        QVERIFY(model->flags(model->index(1, 0, kid)).testFlag(Qt::ItemNeverHasChildren));
        QVERIFY(!model->flags(founder).testFlag(Qt::ItemIsEditable));
        // nodeText gives back the stored bytes unchanged, not the converted display text.
        QCOMPARE(model->nodeText(founder), std::string("J\xFCrgen"));
    }

    void expandAllOpensTheTopWithinTheBound() {
        // With 99 generations the last generation alone would stand 2^98 times, so expanding
        // everything is impossible and ExpandAll has to stop at its bound.
        build(CoupleLineage(99));
        controller_->ExpandAll();
        const int rows = LaidOutRows(*view_);
        QVERIFY2(rows <= FamilyTreeController::ExpandAllRowBound,
                 qPrintable(QString::number(rows)));
        // Each node of the line has two children, so the walk stops close to the bound.
        QVERIFY(rows > FamilyTreeController::ExpandAllRowBound - 200);

        // The first branch is open down to the last generation ...
        auto* model = controller_->model();
        QModelIndex deep = model->index(0, 0);
        // After 98 steps down the first child, deep reaches generation 99.
        for (int g = 1; g < 99; ++g) {
            QVERIFY(view_->isExpanded(deep));
            deep = model->index(0, 0, deep);
        }
        QCOMPARE(Text(deep), QStringLiteral("M99"));
        // ... while the second founder and "?" lie past the bound.
        QVERIFY(!view_->isExpanded(model->index(1, 0)));
        QVERIFY(!view_->isExpanded(model->index(2, 0)));
    }

    void expandAllReopensACollapsedNode() {
        build(CoupleLineage(4));
        controller_->ExpandAll();
        const QModelIndex unknown = controller_->model()->index(2, 0);
        // Four generations fit under the bound, so unlike the 99-generation case, "?" is opened as
        // well.
        QVERIFY(view_->isExpanded(unknown));
        view_->collapse(unknown);
        QVERIFY(!view_->isExpanded(unknown));
        controller_->ExpandAll();
        QVERIFY(view_->isExpanded(unknown));
        // 2 * 15 covers both founders' full subtrees. The 3 covers "?" and the rows opened under
        // it, including the orphan.
        QCOMPARE(LaidOutRows(*view_), 2 * 15 + 3);
    }

    void selectTreeNodeFindsADeepNodePastTheBound() {
        build(CoupleLineage(99));
        QWidget page;
        view_->setParent(&page);
        // Declared after page, the guard runs before page is destroyed. The view is detached
        // first, so page does not delete a widget that view_ still owns.
        const auto giveBack = qScopeGuard([this] { view_->setParent(nullptr); });
        QLineEdit other(&page);
        // The viewport is 200 pixels wide, while F99 sits 98 levels deep (98 * 19 = 1862 pixels of
        // indent). The selection must therefore scroll horizontally for OnScreen to pass.
        view_->setGeometry(0, 30, 200, 300);
        page.show();
        // Focus can only be checked once the window is really active.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Focus starts elsewhere, so the next check proves enterTreePage moves it to the tree.
        other.setFocus();
        controller_->enterTreePage(std::string("F99"));
        QVERIFY(view_->hasFocus());

        const QModelIndex current = view_->currentIndex();
        QCOMPARE(Text(current), QStringLiteral("F99"));
        QCOMPARE(controller_->selectedNodeText(), std::optional<std::string>("F99"));
        for (QModelIndex up = current.parent(); up.isValid(); up = up.parent()) {
            QVERIFY(view_->isExpanded(up));
        }
        QVERIFY2(OnScreen(*view_, current), qPrintable(Rect(view_->visualRect(current))));

        // The orphan hangs under "?", which ExpandAll left closed.
        QVERIFY(controller_->SelectTreeNode(std::string_view("Waise")));
        QCOMPARE(Text(view_->currentIndex()), QStringLiteral("Waise (Eltern?)"));
        QVERIFY(OnScreen(*view_, view_->currentIndex()));
    }

    void selectTreeNodeWithoutMatchChangesNothing() {
        build(CoupleLineage(3));
        QVERIFY(controller_->SelectTreeNode(std::string_view("F2")));
        const QModelIndex before = view_->currentIndex();
        QSignalSpy expanded(view_.get(), &QTreeView::expanded);
        // A failed search must not select, expand or move the current index. The spy on expanded
        // proves that no node was opened along the way.
        QVERIFY(!controller_->SelectTreeNode(std::string_view("Nobody")));
        QVERIFY(!controller_->SelectTreeNode(std::string_view("")));
        QCOMPARE(view_->currentIndex(), before);
        QCOMPARE(view_->selectionModel()->selectedIndexes(), QModelIndexList{before});
        QCOMPARE(expanded.count(), 0);
    }

    void languageSwitchRetextsShownAndUnshownRows() {
        build(
            {Norn("Muttermal", 1), Norn("Vaterland", 2, "Muttermal"), Norn("Kid", 3, "Vaterland")});
        auto* model = controller_->model();
        const QModelIndex unknown = model->index(1, 0);
        QCOMPARE(Text(model->index(0, 0, unknown)), QStringLiteral("Vaterland (Vater?)"));

        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        controller_->switchLanguage(TreeLanguage::English);
        // Translation works through dataChanged on the rows already made, not through a model
        // reset.
        QVERIFY(changed.count() >= 2); // at least the top level and the opened "?"
        QCOMPARE(Text(model->index(0, 0)), QStringLiteral("mothermal"));
        // Only the first "Vater" of a text is translated.
        QCOMPARE(Text(model->index(0, 0, unknown)), QStringLiteral("fatherland (Vater?)"));
        QCOMPARE(Text(model->index(1, 0, unknown)), QStringLiteral("Kid (father?)"));
        // A row made only after the switch reads translated as well.
        QCOMPARE(Text(model->index(0, 0, model->index(0, 0))), QStringLiteral("fatherland"));
        // The search works on the translated text and finds "fatherland", and selectedNodeText
        // returns the same translated form.
        QVERIFY(controller_->SelectTreeNode(std::string_view("father")));
        QCOMPARE(controller_->selectedNodeText(), std::optional<std::string>("fatherland"));

        controller_->switchLanguage(TreeLanguage::German);
        QCOMPARE(Text(model->index(0, 0)), QStringLiteral("Muttermal"));
        QCOMPARE(Text(model->index(0, 0, unknown)), QStringLiteral("Vaterland (Vater?)"));
        // Back in German no row contains "father" any more.
        QVERIFY(!controller_->SelectTreeNode(std::string_view("father")));

        // A rebuild writes German suffixes, whatever the language was.
        controller_->switchLanguage(TreeLanguage::English);
        build({Norn("Kid", 2, "Ma")});
        // The table has no founder, so top-level row 0 is the "?" node holding Kid.
        QCOMPARE(Text(model->index(0, 0, model->index(0, 0))), QStringLiteral("Kid (Vater?)"));
    }

    void rebuildKeepsTheViewWorking() {
        build(CoupleLineage(5));
        controller_->enterTreePage(std::string("M5"));
        QVERIFY(controller_->selectedNodeText().has_value());
        build(CoupleLineage(3));
        // A rebuild drops the selection and collapses every node.
        QVERIFY(!controller_->selectedNodeText().has_value());
        QVERIFY(!view_->isExpanded(controller_->model()->index(0, 0)));
        controller_->enterTreePage(std::nullopt);
        // With no name given, enterTreePage still expands the tree but selects nothing.
        QVERIFY(view_->isExpanded(controller_->model()->index(0, 0)));
        QVERIFY(!controller_->selectedNodeText().has_value());
        // Three generations per founder give 1 + 2 + 4 = 7 rows each, plus the same 3 rows for
        // "?".
        QCOMPARE(LaidOutRows(*view_), 2 * 7 + 3);
    }

private:
    // Holds the table that build hands to the controller, for the whole test.
    NornData table_;
    std::unique_ptr<QTreeView> view_;
    std::unique_ptr<FamilyTreeController> controller_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

QTEST_MAIN(FamilyTreeModelTest)
#include "FamilyTreeModelTest.moc"
