/*
 * Builds the chart window's controls and keeps its chart in step with the current norn, the table,
 * the language and the two depth boxes. Every change ends in redraw. redraw lays out the chart
 * with LayOutPedigree, fills one PedigreeBoxContent per box and hands both to the scene. While the
 * window is hidden, redraw only sets outOfDate_, and showEvent catches up. Clicked boxes become
 * norn positions for nornChosen, and saving and printing both draw the scene's chartRect.
 */
#include "ui/pedigree/PedigreeWindow.h"

#include "core/data/AlbumMarks.h"
#include "core/kinship/Kinship.h"
#include "ui/common/GameText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/kinship/RelationshipWords.h"
#include "ui/pedigree/DepthSpinBox.h"
#include "ui/pedigree/PedigreeChartFile.h"
#include "ui/pedigree/PedigreeScene.h"
#include "ui/pedigree/PedigreeView.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/statistics/StatisticsPage.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace sippora {
namespace {

// Depths the window opens with, in generations above and below the current norn.
constexpr int StartingAncestors = 4;
constexpr int StartingDescendants = 2;

} // namespace

PedigreeWindow::PedigreeWindow(Services services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setObjectName("PedigreeWindow");
    // Returns the widget, so creating and naming it fit in one expression.
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    ancestorLabel_ = new QLabel(this);
    ancestorDepth_ = named(new DepthSpinBox(this), "AncestorDepth");
    ancestorDepth_->setValue(StartingAncestors);
    // The buddy ties the label to its spin box for keyboard focus.
    ancestorLabel_->setBuddy(ancestorDepth_);
    descendantLabel_ = new QLabel(this);
    descendantDepth_ = named(new DepthSpinBox(this), "DescendantDepth");
    descendantDepth_->setValue(StartingDescendants);
    descendantLabel_->setBuddy(descendantDepth_);
    zoomOut_ = named(new QToolButton(this), "ZoomOut");
    zoomOut_->setText(QStringLiteral("\u2212"));
    zoomIn_ = named(new QToolButton(this), "ZoomIn");
    zoomIn_->setText(QStringLiteral("+"));
    fit_ = named(new QPushButton(this), "ZoomFit");
    save_ = named(new QPushButton(this), "SaveChart");
    print_ = named(new QPushButton(this), "PrintChart");
    close_ = named(new QPushButton(this), "CloseButton");
    // In a dialog, auto-default buttons would take Enter pressed in a spin box. Keeping them off
    // stops Enter from saving, printing or closing.
    for (QPushButton* button : {fit_, save_, print_, close_})
        button->setAutoDefault(false);
    scene_ = new PedigreeScene(this);
    view_ = named(new PedigreeView(this), "PedigreeView");
    view_->setScene(scene_);
    hint_ = new QLabel(this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(ancestorLabel_);
    controls->addWidget(ancestorDepth_);
    controls->addSpacing(12);
    controls->addWidget(descendantLabel_);
    controls->addWidget(descendantDepth_);
    controls->addSpacing(12);
    controls->addWidget(zoomOut_);
    controls->addWidget(zoomIn_);
    controls->addWidget(fit_);
    controls->addStretch(1);
    controls->addWidget(save_);
    controls->addWidget(print_);
    controls->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(view_, 1);
    layout->addWidget(hint_);
    resize(900, 620);

    // Any change of depth lays the chart out again.
    connect(ancestorDepth_, &QSpinBox::valueChanged, this, &PedigreeWindow::redraw);
    connect(descendantDepth_, &QSpinBox::valueChanged, this, &PedigreeWindow::redraw);
    connect(zoomOut_, &QToolButton::clicked, this,
            [this] { view_->zoomBy(1 / PedigreeView::ZoomStep); });
    connect(zoomIn_, &QToolButton::clicked, this,
            [this] { view_->zoomBy(PedigreeView::ZoomStep); });
    connect(fit_, &QPushButton::clicked, this, [this] { view_->fitChart(scene_->chartRect()); });
    connect(save_, &QPushButton::clicked, this, &PedigreeWindow::saveChart);
    connect(print_, &QPushButton::clicked, this, &PedigreeWindow::printChart);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(view_, &PedigreeView::boxClicked, this, &PedigreeWindow::boxClicked);

    // Sets every text. The redraw it ends with only marks the chart out of date, since the window
    // is not shown yet.
    applyLanguage(true);
}

PedigreeWindow::~PedigreeWindow() = default;

void PedigreeWindow::tableChanged() {
    // The links were built from the old table, so dropping them makes the next redraw build them
    // from the new one. A current norn past the new end falls back to position 0.
    links_.reset();
    if (current_ >= services_.Data.NornTable.size())
        current_ = 0;
    redraw();
}

void PedigreeWindow::setCurrent(std::uint32_t norn) {
    current_ = norn;
    redraw();
}

void PedigreeWindow::applyLanguage(bool isGerman) {
    isGerman_ = isGerman;
    setWindowTitle(titleText());
    ancestorLabel_->setText(Pick(Texts::PedigreeAncestors, isGerman));
    descendantLabel_->setText(Pick(Texts::PedigreeDescendants, isGerman));
    for (DepthSpinBox* depth : {ancestorDepth_, descendantDepth_})
        depth->setAllText(Pick(Texts::PedigreeAllGenerations, isGerman));
    zoomIn_->setToolTip(Pick(Texts::PedigreeZoomIn, isGerman));
    zoomIn_->setAccessibleName(Pick(Texts::PedigreeZoomIn, isGerman));
    zoomOut_->setToolTip(Pick(Texts::PedigreeZoomOut, isGerman));
    zoomOut_->setAccessibleName(Pick(Texts::PedigreeZoomOut, isGerman));
    fit_->setText(Pick(Texts::PedigreeFit, isGerman));
    save_->setText(Pick(Texts::PedigreeSave, isGerman));
    print_->setText(Pick(Texts::PedigreePrint, isGerman));
    close_->setText(Pick(Texts::PedigreeClose, isGerman));
    hint_->setText(Pick(Texts::PedigreeHint, isGerman));
    // The boxes' texts are in the language too.
    redraw();
}

QString PedigreeWindow::titleText() const {
    const auto& table = services_.Data.NornTable;
    QString title = Pick(Texts::PedigreeTitle, isGerman_);
    // The name is added only when the current position exists, so an empty table leaves the bare
    // title.
    if (current_ < table.size())
        title +=
            QStringLiteral(" \u2013 ") + FromGameText(services_.Data.text(table[current_].Name));
    return title;
}

void PedigreeWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Lays out any chart that changed while the window was hidden.
    if (outOfDate_)
        redraw();
}

void PedigreeWindow::redraw() {
    if (!isVisible()) {
        outOfDate_ = true;
        return;
    }
    outOfDate_ = false;
    setWindowTitle(titleText());
    const auto& table = services_.Data.NornTable;
    // With no norns there is nothing to save or print, and the scene is emptied with an empty
    // chart.
    save_->setEnabled(!table.empty());
    print_->setEnabled(!table.empty());
    if (table.empty()) {
        chart_ = {};
        scene_->show(chart_, {});
        return;
    }
    const WaitCursor busy;
    // The links are built once per table and kept until tableChanged resets them. Changes of
    // depth, language and current norn reuse them.
    if (!links_)
        links_ = std::make_unique<PedigreeLinks>(table);
    chart_ = LayOutPedigree(*links_, static_cast<std::int32_t>(current_),
                            ancestorDepth_->generations(), descendantDepth_->generations());

    const Kinship& kinship = services_.KinshipOf();
    const char decimalSeparator = LocaleDecimalSeparator();
    std::vector<PedigreeBoxContent> contents;
    contents.reserve(chart_.Boxes.size());
    for (const PedigreeBox& box : chart_.Boxes) {
        PedigreeBoxContent content;
        content.MoreAbove = box.MoreAncestors;
        content.MoreBelow = box.MoreDescendants;
        // Places counts this box plus the chart's further places of the same norn, e.g. 3 for a
        // norn drawn three times.
        content.Places = 1 + box.FurtherPlaces;
        if (box.Record == PedigreeBox::Unknown) {
            content.ToolTip = Pick(Texts::PedigreeUnknownParent, isGerman_);
            contents.push_back(std::move(content));
            continue;
        }
        const auto record = static_cast<std::size_t>(box.Record);
        const NornRecord& norn = table[record];
        // Details may be shorter than NornTable. A norn without details does not count as in the
        // album.
        content.Deceased =
            record < services_.Data.Details.size() && services_.Data.Details[record].InAlbum;
        const std::string_view name = services_.Data.text(norn.Name);
        // The album mark is stripped only from the shown name; the tooltip below keeps the full
        // name. An empty name shows as a dash.
        content.Name = FromGameText(content.Deceased ? NameWithoutAlbumMark(name) : name);
        if (content.Name.isEmpty())
            content.Name = QStringLiteral("\u2014");
        content.Generation = Pick(Texts::PedigreeGeneration, isGerman_).arg(norn.Generation);
        content.Inbreeding =
            Pick(Texts::Inbreeding, isGerman_)
                .arg(PercentShown(kinship.inbreeding(static_cast<std::uint32_t>(box.Record)),
                                  decimalSeparator));
        // The layout's first box is the chart's norn, and the scene centres on it too.
        content.Current = &box == &chart_.Boxes.front();
        // A norn flagged as both mother and father, or as neither, gets no parent role.
        content.Parent = norn.IsMother && !norn.IsFather   ? PedigreeBoxContent::Role::Mother
                         : norn.IsFather && !norn.IsMother ? PedigreeBoxContent::Role::Father
                                                           : PedigreeBoxContent::Role::Neither;
        content.ToolTip = FromGameText(name) + QStringLiteral(" (") +
                          FromGameText(services_.Data.text(norn.Moniker)) + QLatin1Char(')');
        // Example: a norn drawn in three places gets a second tooltip line with 3 filled in.
        if (content.Places > 1)
            content.ToolTip +=
                QLatin1Char('\n') + Pick(Texts::PedigreeRepeated, isGerman_).arg(content.Places);
        contents.push_back(std::move(content));
    }
    scene_->show(chart_, std::move(contents));
    const PedigreeBox& centre = chart_.Boxes.front();
    // Centres the view on the middle of the current norn's box. The scene's rectangle is made
    // large enough to allow this.
    view_->centerOn(centre.X + PedigreeBoxWidth / 2, centre.Y + PedigreeBoxHeight / 2);
}

void PedigreeWindow::boxClicked(int box) {
    // at() rejects a box number outside the chart. Unknown parents have no record, so clicks on
    // them do nothing; any other record is a NornTable position.
    const PedigreeBox& clicked = chart_.Boxes.at(static_cast<std::size_t>(box));
    if (clicked.Record == PedigreeBox::Unknown)
        return;
    emit nornChosen(static_cast<std::uint32_t>(clicked.Record));
}

void PedigreeWindow::saveChart() {
    UserDialogs& dialogs = services_.Dialogs;
    const auto chosen =
        dialogs.AskSaveFileName(this, Pick(Texts::PedigreeFileKinds, isGerman_), "svg");
    // No value means the dialog was cancelled. An empty value means it was confirmed without a
    // name.
    if (!chosen)
        return;
    if (chosen->isEmpty()) {
        dialogs.ShowInformation(this, Pick(Texts::EnterFileName, isGerman_));
        return;
    }
    QString fileName = *chosen;
    // A name without a suffix becomes SVG: "tree" is saved as "tree.svg". A name like "tree.jpg"
    // is refused below as a kind ChartFileKindOf does not know.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".svg");
    const auto kind = ChartFileKindOf(fileName);
    if (!kind) {
        dialogs.ShowError(this, Pick(Texts::PedigreeWrongKind, isGerman_));
        return;
    }
    // The wait cursor lives only inside the lambda, so it is gone before the result dialog
    // appears.
    const ChartFileOutcome outcome = [&] {
        const WaitCursor busy;
        return SaveChartFile(*scene_, scene_->chartRect(), fileName, *kind, titleText());
    }();
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (!outcome.Saved) {
        dialogs.ShowError(this,
                          Pick(Texts::PedigreeNotSaved, isGerman_).arg(shownName, outcome.Reason));
        return;
    }
    dialogs.ShowInformation(this, Pick(Texts::PedigreeSaved, isGerman_).arg(shownName));
}

void PedigreeWindow::printChart() {
    const QRectF source = scene_->chartRect();
    // The printer gets the chart's size and a callback that draws chartRect into the target it
    // chooses, keeping the chart's proportions.
    services_.Printer.printPicture(
        this, isGerman_, source.size(), [&](QPainter& painter, const QRectF& target) {
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            scene_->render(&painter, target, source, Qt::KeepAspectRatio);
        });
}

} // namespace sippora
