#include "ui/mainwindow/FamilyTreeController.h"

#include "core/text/Windows1252.h"
#include "ui/common/DesignScale.h"
#include "ui/common/Texts.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>

namespace sippora {

FamilyTreeController::FamilyTreeController(QTreeView* TreeView1, QObject* parent)
    : QObject(parent), view_(TreeView1), model_(new FamilyTreeModel(this)) {
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setIndentation(DesignScale(view_->font())(19));
    view_->setHeaderHidden(true);
    view_->setUniformRowHeights(true);
    // The column as wide as its rows, so that a deep row (19 pixels further
    // right per level) can be scrolled to instead of being cut off. Measured
    // on the rows on screen and some around them: measuring a thousand rows
    // (Qt's default) made every SelectTreeNode several times slower.
    // The column is fitted only once the view is shown: a hidden view that
    // fits its column lays out its rows, which would build the tree at start.
    view_->header()->setStretchLastSection(false);
    view_->header()->setResizeContentsPrecision(100);
    view_->installEventFilter(this);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, &FamilyTreeController::showPopup);
}

bool FamilyTreeController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Show) {
        view_->removeEventFilter(this);
        view_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    return QObject::eventFilter(watched, event);
}

void FamilyTreeController::showPopup(const QPoint& at) {
    const QModelIndex row = view_->indexAt(at);
    if (!model_->appearsAbove(row)) {
        return;
    }
    auto* menu = new QMenu(view_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* first = menu->addAction(Pick(Texts::TreeFirstOccurrence, german_));
    first->setObjectName("TreeFirstOccurrence");
    const QPersistentModelIndex kept(row);
    connect(first, &QAction::triggered, this, [this, kept] { goToFirstOccurrence(kept); });
    menu->popup(view_->viewport()->mapToGlobal(at));
    emit firstOccurrenceMenuShown(menu);
}

bool FamilyTreeController::goToFirstOccurrence(const QModelIndex& row) {
    if (!model_->appearsAbove(row)) {
        return false;
    }
    const auto first = model_->firstOccurrenceOf(row);
    if (!first) {
        return false;
    }
    selectPath(*first);
    return true;
}

void FamilyTreeController::BuildFamilyTree(const NornData& data) {
    model_->BuildFamilyTree(data);
}

void FamilyTreeController::deferLayout() {
    view_->setRootIndex(view_->rootIndex());
}

void FamilyTreeController::ExpandAll(int rowBound) {
    deferLayout();
    struct Level {
        QModelIndex parent;
        int next;
        int count;
    };
    int laidOut = model_->rowCount();
    std::vector<Level> pending{{QModelIndex(), 0, laidOut}};
    while (!pending.empty()) {
        Level& level = pending.back();
        if (level.next == level.count) {
            pending.pop_back();
            continue;
        }
        const QModelIndex node = model_->index(level.next++, 0, level.parent);
        const int children = model_->rowCount(node);
        if (children == 0) {
            continue;
        }
        if (children > rowBound - laidOut) {
            return;
        }
        view_->expand(node);
        laidOut += children;
        pending.push_back({node, 0, children});
    }
}

bool FamilyTreeController::SelectTreeNode(std::string_view text) {
    const auto path = model_->tree().findFirstContaining(text);
    if (!path) {
        return false;
    }
    selectPath(*path);
    return true;
}

void FamilyTreeController::selectPath(const FamilyTree::RowPath& path) {
    deferLayout();
    QModelIndex node;
    for (const std::uint32_t row : path) {
        if (node.isValid()) {
            view_->expand(node);
        }
        node = model_->index(static_cast<int>(row), 0, node);
    }
    view_->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(node);
    // scrollTo keeps the column's left edge in view, which leaves a deep
    // row's text far right of the viewport.
    const QRect row = view_->visualRect(node);
    if (row.left() < 0 || row.left() >= view_->viewport()->width()) {
        QScrollBar* bar = view_->horizontalScrollBar();
        bar->setValue(bar->value() + row.left() - view_->indentation());
    }
    view_->setFocus();
}

void FamilyTreeController::enterTreePage(const std::optional<std::string>& selectedNornListEntry) {
    ExpandAll();
    if (selectedNornListEntry) {
        SelectTreeNode(*selectedNornListEntry);
    }
}

void FamilyTreeController::switchLanguage(TreeLanguage to) {
    // Every opened group of rows is told that its texts changed; the view
    // would look each one up among its laid-out rows (some 25 ms over the
    // rows ExpandAll opens), where one layout when next painted costs less
    // and also fits the column to the new texts.
    deferLayout();
    german_ = to == TreeLanguage::German;
    model_->switchLanguage(to);
}

std::optional<std::string> FamilyTreeController::selectedNodeText() const {
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return model_->nodeText(selected.first());
}

} // namespace sippora
