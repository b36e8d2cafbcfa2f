/*
 * Builds the generation page: a list view over a GenerationListModel, with a NameListBox pushed to
 * the right. setGenerations refills the items from services_.Data.MaxGeneration with a freshly
 * made picture. A click on an item fills GenList with that generation's names, and a click in
 * GenList is passed on as nameClicked. followNorn drives the same path from outside: it selects an
 * item and then calls ListView1Click itself.
 */
#include "ui/mainwindow/GenerationPage.h"

#include "core/family/Generations.h"
#include "ui/common/DesignScale.h"
#include "ui/common/NameListBox.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WidgetMaking.h"
#include "ui/mainwindow/GenerationListModel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>

namespace sippora {
namespace {

// The design's size of the generation items' picture.
QSize PictureSize(const DesignScale& s) {
    // The design's 48 by 46, scaled by s. Both the view's icon size and PictureAtStart use it, so
    // the ordered picture matches the icons.
    return QSize(s(48), s(46));
}

} // namespace

GenerationPage::GenerationPage(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName("GenSheet");
    const DesignScale s(font());
    generations_ = new GenerationListModel(this);
    ListView1 = Named(new QListView(this), "ListView1");
    ListView1->setModel(generations_);
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setIconSize(PictureSize(s));
    ListView1->setUniformItemSizes(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setFixedWidth(s(151));
    KeepSelectionVisible(ListView1);

    GenList = Named(new NameListBox(this), "GenList");
    GenList->setFixedWidth(s(143));
    // GenList takes the focus only when clicked, never by Tab.
    GenList->setFocusPolicy(Qt::ClickFocus);
    KeepSelectionVisible(GenList);

    Image4 = Named(new QLabel(this), "Image4");
    Image5 = Named(new QLabel(this), "Image5");
    Image4->hide();
    Image5->hide();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ListView1);
    // The stretch sits between the two fixed-width lists and pushes GenList to the right edge.
    row->addStretch(1);
    row->addWidget(GenList);

    connect(ListView1, &QAbstractItemView::clicked, this, &GenerationPage::ListView1Click);
    connect(GenList, &NameListBox::userClicked, this, &GenerationPage::GenListClick);

    captions_.addAccessibleName(ListView1, Texts::GenSheet);
    // GenList's accessible name joins two texts, so a callback composes it for each language.
    captions_.add([this](bool isGerman) {
        GenList->setAccessibleName(AccessibleText(Texts::GenSheet, isGerman) +
                                   QStringLiteral(": ") +
                                   AccessibleText(Texts::AllNornDesign, isGerman));
    });
}

PictureOrder GenerationPage::PictureAtStart(const DesignScale& scale, qreal devicePixelRatio) {
    return {PictureKind::Generation, PictureSize(scale), devicePixelRatio};
}

void GenerationPage::ApplyCaptions(bool isGerman) {
    captions_.apply(isGerman);
}

void GenerationPage::setGenerations() {
    GenList->names().clear();
    // Emptying the model first means the setPicture call below announces nothing, and the final
    // reset shows the items with the new picture at once.
    generations_->setGenerationCount(0);

    // The generation items' picture, with its transparency as the mask.
    ImageList1 = GenerationPicture(ListView1->iconSize(), devicePixelRatioF());
    Image4->setPixmap(ImageList1);
    Image5->setPixmap(QPixmap::fromImage(ImageList1.toImage().createAlphaMask()));
    generations_->setPicture(QIcon(ImageList1));
    generations_->setGenerationCount(services_.Data.MaxGeneration);
}

void GenerationPage::ListView1Click() {
    const QModelIndexList selected = ListView1->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    GenList->names().clear();
    // At or beyond GenerationLimit a message is shown instead of names, and GenList stays empty
    // because it was cleared above.
    if (services_.Data.MaxGeneration >= GenerationLimit) {
        services_.Dialogs.ShowMessage(window(),
                                      Pick(Texts::TooManyGenerations, services_.IsGerman()));
        return;
    }
    // Item row k stands for generation k + 1, so the third item (row 2) lists generation 3.
    const int generation = GenerationListModel::GenerationOfItem(selected.first());
    const std::vector<std::string_view> names = NamesInGeneration(services_.Data, generation);
    GenList->names().setNames({names.begin(), names.end()});
}

void GenerationPage::GenListClick() {
    if (const std::optional<std::string> selected = GenList->selectedName()) {
        emit nameClicked(*selected);
    }
}

void GenerationPage::followNorn(std::int32_t generation, const std::string& name) {
    // The selection is cleared first. A generation outside 1..rowCount then leaves no item
    // selected, ListView1Click is not called, and GenList keeps the names it had.
    ListView1->selectionModel()->clearSelection();
    if (generation >= 1 && generation <= generations_->rowCount()) {
        const QModelIndex item = generations_->index(generation - 1);
        ListView1->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
        ListView1->scrollTo(item);
        ListView1->setFocus();
        // ListView1Click reads the selection, so it has to run after setCurrentIndex.
        ListView1Click();
    }

    GenList->clearListSelection();
    // An exact match wins over a partial one: for "Ann", an entry "Ann" is picked even when "Anna"
    // comes earlier.
    int row = GenList->names().firstEqual(name);
    if (row == NameListModel::NotFound) {
        row = GenList->names().firstContaining(name);
    }
    GenList->selectRow(row);
}

} // namespace sippora
