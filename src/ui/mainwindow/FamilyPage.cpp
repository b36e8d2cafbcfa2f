/*
 * Builds the family page from headings, one name edit and five relation lists, all placed at
 * design-unit positions scaled to the font. A pop-up menu names a missing parent or opens the
 * relationship window. The page only forwards: clicks, Enter and menu choices become signals, and
 * the main window pushes names back through ShowFamily, showName, showNewParent and
 * showInbreeding. Captions are registered once in captions_ and applied by ApplyCaptions.
 * isGerman_ keeps the language for the menu captions, which are set each time the menu opens.
 */
#include "ui/mainwindow/FamilyPage.h"

#include "core/data/NornRecord.h"
#include "ui/common/DesignScale.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/TitleBarColours.h"
#include "ui/common/WidgetMaking.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace sippora {

FamilyPage::FamilyPage(QWidget* parent) : QWidget(parent) {
    setObjectName("NornSheet");
    const DesignScale s(font());
    // Only the heading of the current norn uses the active title colour; the relation headings
    // share the inactive one.
    const QColor inactive = InactiveTitleBarColour();
    Aktuell = Heading(this, "Aktuell", ActiveTitleBarColour());
    Aktuell->move(s(10), s(10));
    NornEdit = Named(new QLineEdit(this), "NornEdit");
    NornEdit->setGeometry(s.rect(10, 30, 136, 21));

    Mutter = Heading(this, "Mutter", inactive);
    Mutter->move(s(170), s(10));
    MumList = Named(new NameListBox(this), "MumList");
    MumList->setGeometry(s.rect(170, 30, 136, 21));

    Partner = Heading(this, "Partner", inactive);
    Partner->move(s(10), s(55));
    PartnerList = Named(new NameListBox(this), "PartnerList");
    PartnerList->setGeometry(s.rect(10, 75, 136, 51));

    Vater = Heading(this, "Vater", inactive);
    Vater->move(s(170), s(55));
    DadList = Named(new NameListBox(this), "DadList");
    DadList->setGeometry(s.rect(170, 75, 136, 21));

    Kinder = Heading(this, "Kinder", inactive);
    Kinder->move(s(10), s(130));
    ChildList = Named(new NameListBox(this), "ChildList");
    ChildList->setGeometry(s.rect(10, 150, 136, 131));

    Geschw = Heading(this, "Geschw", inactive);
    Geschw->move(s(175), s(130));
    SisterList = Named(new NameListBox(this), "SisterList");
    SisterList->setGeometry(s.rect(170, 150, 136, 131));

    Inzucht = Named(new QLabel(this), "Inzucht");
    Inzucht->setGeometry(s.rect(170, 104, 136, 17));

    // The one-line lists show their entry without a scroll bar.
    for (auto* oneLine : {MumList, DadList}) {
        oneLine->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The pop-up menu of the page: naming a missing parent.
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Mutter1 = NamedAction(PopupMenu1, "Mutter1");
    Vater1 = NamedAction(PopupMenu1, "Vater1");
    PopupMenu1->addSeparator();
    Verwandtschaft2 = NamedAction(PopupMenu1, "Verwandtschaft2");
    connect(Verwandtschaft2, &QAction::triggered, this, &FamilyPage::relationshipChosen);
    // It opens on the page and on its relation lists, which cover most of it.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The page's own request arrives in page coordinates, so the page maps it to the screen.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    for (NameListBox* relations : {MumList, DadList, PartnerList, ChildList, SisterList}) {
        relations->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(relations, &QWidget::customContextMenuRequested, this,
                [this, relations](const QPoint& at) {
                    // A list's request arrives in the coordinates of its viewport, so the
                    // viewport, not the list, maps it to the screen.
                    PopupMenu1->popup(relations->viewport()->mapToGlobal(at));
                });
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, &FamilyPage::PopupMenu1Popup);
    // Both parent items go out through one signal that carries the kind of parent.
    connect(Mutter1, &QAction::triggered, this,
            [this] { emit parentEntryChosen(ParentKind::Mother); });
    connect(Vater1, &QAction::triggered, this,
            [this] { emit parentEntryChosen(ParentKind::Father); });

    connect(MumList, &NameListBox::userClicked, this, &FamilyPage::MumListClick);
    connect(DadList, &NameListBox::userClicked, this, &FamilyPage::DadListClick);
    connect(PartnerList, &NameListBox::userClicked, this, &FamilyPage::PartnerListClick);
    connect(ChildList, &NameListBox::userClicked, this, &FamilyPage::ChildListClick);
    connect(SisterList, &NameListBox::userClicked, this, &FamilyPage::SisterListClick);
    connect(NornEdit, &QLineEdit::returnPressed, this, &FamilyPage::searchEntered);

    // Registered here and applied by ApplyCaptions. The accessible names give the edit and each
    // list the caption of its heading.
    captions_.add(Aktuell, Texts::Aktuell);
    captions_.add(Mutter, Texts::Mutter);
    captions_.add(Vater, Texts::Vater);
    captions_.add(Partner, Texts::Partner);
    captions_.add(Kinder, Texts::Kinder);
    captions_.add(Geschw, Texts::Geschw);
    captions_.add(Mutter1, Texts::Mutter1);
    captions_.add(Vater1, Texts::Vater1);
    captions_.add(Verwandtschaft2, Texts::Verwandtschaft1);
    captions_.addAccessibleName(NornEdit, Texts::Aktuell);
    captions_.addAccessibleName(MumList, Texts::Mutter);
    captions_.addAccessibleName(DadList, Texts::Vater);
    captions_.addAccessibleName(PartnerList, Texts::Partner);
    captions_.addAccessibleName(ChildList, Texts::Kinder);
    captions_.addAccessibleName(SisterList, Texts::Geschw);
}

void FamilyPage::ApplyCaptions(bool isGerman) {
    // Stored for the pop-up menu, which sets its captions from it when it opens.
    isGerman_ = isGerman;
    captions_.apply(isGerman);
    // Labels take the size of their text.
    for (QLabel* label : {Aktuell, Mutter, Partner, Vater, Kinder, Geschw}) {
        label->adjustSize();
    }
}

void FamilyPage::showInbreeding(const QString& line) {
    Inzucht->setText(line);
}

void FamilyPage::ShowFamily(const std::string& name, NornFamily family) {
    // Bold text in the active colour marks a norn shown through this method; showName alone keeps
    // whatever font and colour are set.
    QFont bold = NornEdit->font();
    bold.setBold(true);
    NornEdit->setFont(bold);
    QPalette palette = NornEdit->palette();
    palette.setColor(QPalette::Text, ActiveTitleBarColour());
    NornEdit->setPalette(palette);
    showName(name);

    // Each parent list gets exactly one entry, the name held in the family.
    MumList->names().setNames({std::move(family.Mother)});
    DadList->names().setNames({std::move(family.Father)});
    PartnerList->names().setNames(std::move(family.Partners));
    ChildList->names().setNames(std::move(family.Children));
    SisterList->names().setNames(std::move(family.Siblings));
}

void FamilyPage::clear() {
    showName({});
    for (NameListBox* list : {MumList, DadList, PartnerList, ChildList, SisterList}) {
        list->names().setNames({});
    }
    showInbreeding(QString());
}

void FamilyPage::showName(const std::string& name) {
    NornEdit->setText(FromGameText(name));
}

QString FamilyPage::editText() const {
    return NornEdit->text();
}

void FamilyPage::showNewParent(ParentKind kind, const std::string& parentName) {
    // The list's first entry is dropped and parentName is added at the end, so a one-line parent
    // list shows only the new name. An empty list simply gets the name.
    NameListBox* parentList = kind == ParentKind::Mother ? MumList : DadList;
    const std::vector<std::string_view> entries = parentList->names().names();
    std::vector<std::string> shown(entries.begin(), entries.end());
    if (!shown.empty()) {
        shown.erase(shown.begin());
    }
    shown.push_back(parentName);
    parentList->names().setNames(std::move(shown));
}

void FamilyPage::relationClick(NameListBox* list, bool ignoreUnknownParent) {
    const std::optional<std::string> selected = list->selectedName();
    // In the parent and partner lists, the unknown-parent entry is deselected and not reported.
    // Children and siblings report any entry. No selection is passed on as an empty optional.
    if (ignoreUnknownParent && selected && *selected == UnknownParent) {
        list->clearListSelection();
        return;
    }
    emit relationClicked(selected);
}

void FamilyPage::MumListClick() {
    relationClick(MumList, true);
}

void FamilyPage::DadListClick() {
    relationClick(DadList, true);
}

void FamilyPage::PartnerListClick() {
    relationClick(PartnerList, true);
}

void FamilyPage::ChildListClick() {
    relationClick(ChildList, false);
}

void FamilyPage::SisterListClick() {
    relationClick(SisterList, false);
}

void FamilyPage::PopupMenu1Popup() {
    // Set on every opening from isGerman_, on top of what captions_ applied.
    Mutter1->setText(Pick(Texts::Mutter1, isGerman_));
    Vater1->setText(Pick(Texts::Vater1, isGerman_));
}

} // namespace sippora
