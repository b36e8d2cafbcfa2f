#include "ui/mainwindow/NornForm.h"

#include "ui/common/DesignScale.h"
#include "ui/common/NameListBox.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/TitleBarColours.h"
#include "ui/mainwindow/GenerationListModel.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace sippora {
namespace {

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QAction* NamedAction(QMenu* menu, const char* name) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A bold label in one of the title bar colours, as the design draws its
// headings.
QLabel* Heading(QWidget* parent, const char* name, const QColor& colour) {
    auto* label = Named(new QLabel(parent), name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The selection of a view stays visible when the view has no focus.
void KeepSelectionVisible(QAbstractItemView* view) {
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
}

} // namespace

TNornForm::TNornForm(NornFormServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName("NornForm");
    setWindowIcon(ProgramIcon());
    createControls();
    createMenus();
    connectHandlers();
    ApplyCaptions(true);
    // A single fixed frame: the window keeps the size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TNornForm::~TNornForm() = default;

void TNornForm::createControls() {
    const DesignScale s(font());
    const qreal dpr = devicePixelRatioF();
    auto* central = Named(new QWidget(this), "ClientArea");
    central->setFixedSize(s(487), s(401));
    setCentralWidget(central);

    AllNorn = Heading(central, "AllNorn", InactiveTitleBarColour());
    AllNorn->move(s(10), s(5));

    NornList = Named(new NameListBox(central), "NornList");
    NornList->setGeometry(s.rect(10, 20, 126, 296));

    PageControl1 = Named(new QTabWidget(central), "PageControl1");
    PageControl1->setGeometry(s.rect(150, 0, 326, 316));
    PageControl1->setUsesScrollButtons(true);

    CheckBox = Named(new QCheckBox(central), "CheckBox");
    CheckBox->setGeometry(s.rect(10, 330, 82, 17));

    Bevel1 = Named(new QFrame(central), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(s.rect(120, 328, 246, 68));

    Image1 = Named(new QLabel(central), "Image1");
    Image1->setGeometry(s.rect(130, 335, 64, 54));
    Image1->setPixmap(EggPicture(Image1->size(), dpr));
    Image2 = Named(new QLabel(central), "Image2");
    Image2->setGeometry(s.rect(215, 335, 54, 54));
    Image2->setPixmap(ProgramPicture(Image2->size(), dpr));
    Image3 = Named(new QLabel(central), "Image3");
    Image3->setGeometry(s.rect(290, 335, 64, 54));
    Image3->setPixmap(FamilyPicture(Image3->size(), dpr));

    FotoBit = Named(new QPushButton(central), "FotoBit");
    FotoBit->setGeometry(s.rect(10, 370, 86, 25));

    HilfeBit = Named(new QPushButton(central), "HilfeBit");
    HilfeBit->setGeometry(s.rect(390, 330, 86, 25));
    HilfeBit->setIcon(QIcon(HelpGlyph(QSize(s(16), s(16)), dpr)));
    HilfeBit->setIconSize(QSize(s(16), s(16)));
    // The glyph stands right of the caption.
    HilfeBit->setLayoutDirection(Qt::RightToLeft);

    InfoBit = Named(new QPushButton(central), "InfoBit");
    InfoBit->setGeometry(s.rect(390, 370, 86, 25));

    createFamilyPage();
    createTreePage();
    createGenerationPage();
    Statistik = Named(new QWidget, "Statistik");
    PageControl1->addTab(Statistik, QString());
}

void TNornForm::createFamilyPage() {
    const DesignScale s(font());
    NornSheet = Named(new QWidget, "NornSheet");
    PageControl1->addTab(NornSheet, QString());

    const QColor inactive = InactiveTitleBarColour();
    Aktuell = Heading(NornSheet, "Aktuell", ActiveTitleBarColour());
    Aktuell->move(s(10), s(10));
    NornEdit = Named(new QLineEdit(NornSheet), "NornEdit");
    NornEdit->setGeometry(s.rect(10, 30, 136, 21));

    Mutter = Heading(NornSheet, "Mutter", inactive);
    Mutter->move(s(170), s(10));
    MumList = Named(new NameListBox(NornSheet), "MumList");
    MumList->setGeometry(s.rect(170, 30, 136, 21));

    Partner = Heading(NornSheet, "Partner", inactive);
    Partner->move(s(10), s(55));
    PartnerList = Named(new NameListBox(NornSheet), "PartnerList");
    PartnerList->setGeometry(s.rect(10, 75, 136, 51));

    Vater = Heading(NornSheet, "Vater", inactive);
    Vater->move(s(170), s(55));
    DadList = Named(new NameListBox(NornSheet), "DadList");
    DadList->setGeometry(s.rect(170, 75, 136, 21));

    Kinder = Heading(NornSheet, "Kinder", inactive);
    Kinder->move(s(10), s(130));
    ChildList = Named(new NameListBox(NornSheet), "ChildList");
    ChildList->setGeometry(s.rect(10, 150, 136, 131));

    Geschw = Heading(NornSheet, "Geschw", inactive);
    Geschw->move(s(175), s(130));
    SisterList = Named(new NameListBox(NornSheet), "SisterList");
    SisterList->setGeometry(s.rect(170, 150, 136, 131));

    // The one-line lists show their entry without a scroll bar.
    for (auto* oneLine : {MumList, DadList}) {
        oneLine->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The pop-up menu of the page: naming a missing parent.
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Mutter1 = NamedAction(PopupMenu1, "Mutter1");
    Vater1 = NamedAction(PopupMenu1, "Vater1");
    // It opens on the page and on its relation lists, which cover most of it.
    NornSheet->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(NornSheet, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(NornSheet->mapToGlobal(at)); });
    for (NameListBox* relations : {MumList, DadList, PartnerList, ChildList, SisterList}) {
        relations->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(relations, &QWidget::customContextMenuRequested, this,
                [this, relations](const QPoint& at) {
                    PopupMenu1->popup(relations->viewport()->mapToGlobal(at));
                });
    }
}

void TNornForm::createTreePage() {
    const DesignScale s(font());
    StammSheet = Named(new QWidget, "StammSheet");
    PageControl1->addTab(StammSheet, QString());
    TreeView1 = Named(new QTreeView(StammSheet), "TreeView1");
    createTreeController();
    TreeView1->setIndentation(s(19));
    KeepSelectionVisible(TreeView1);
    auto* fill = new QVBoxLayout(StammSheet);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(TreeView1);
}

void TNornForm::createGenerationPage() {
    const DesignScale s(font());
    GenSheet = Named(new QWidget, "GenSheet");
    PageControl1->addTab(GenSheet, QString());

    generations_ = new GenerationListModel(this);
    ListView1 = Named(new QListView(GenSheet), "ListView1");
    ListView1->setModel(generations_);
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setIconSize(QSize(s(48), s(46)));
    ListView1->setUniformItemSizes(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setFixedWidth(s(151));
    KeepSelectionVisible(ListView1);

    GenList = Named(new NameListBox(GenSheet), "GenList");
    GenList->setFixedWidth(s(143));
    GenList->setFocusPolicy(Qt::ClickFocus);
    KeepSelectionVisible(GenList);

    // Hidden sources of the items' picture: the picture and its mask.
    Image4 = Named(new QLabel(GenSheet), "Image4");
    Image5 = Named(new QLabel(GenSheet), "Image5");
    Image4->hide();
    Image5->hide();

    auto* row = new QHBoxLayout(GenSheet);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ListView1);
    row->addStretch(1);
    row->addWidget(GenList);
}

void TNornForm::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    Datei1 = Named(bar->addMenu(QString()), "Datei1");
    Drucken1 = Named(Datei1->addMenu(QString()), "Drucken1");
    Liste1 = NamedAction(Drucken1, "Liste1");
    Familien1 = NamedAction(Drucken1, "Familien1");
    Beides1 = NamedAction(Drucken1, "Beides1");
    Statistiken1 = NamedAction(Drucken1, "Statistiken1");
    Datei1->addSeparator();
    Schlieen1 = NamedAction(Datei1, "Schlieen1");

    Sprache1 = Named(bar->addMenu(QString()), "Sprache1");
    Deutsch1 = NamedAction(Sprache1, "Deutsch1");
    English1 = NamedAction(Sprache1, "English1");
    Deutsch1->setCheckable(true);
    English1->setCheckable(true);
    Deutsch1->setChecked(true);

    Ansicht1 = Named(bar->addMenu(QString()), "Ansicht1");
    Alphabetisch1 = NamedAction(Ansicht1, "Alphabetisch1");
    Alphabetisch1->setCheckable(true);
    Ansicht1->addSeparator();
    Foto1 = NamedAction(Ansicht1, "Foto1");
    Ansicht1->addSeparator();
    Stammbaum1 = NamedAction(Ansicht1, "Stammbaum1");
    NornFamilie1 = NamedAction(Ansicht1, "NornFamilie1");
    Generation1 = NamedAction(Ansicht1, "Generation1");
    Statistik1 = NamedAction(Ansicht1, "Statistik1");

    Eintragung1 = Named(bar->addMenu(QString()), "Eintragung1");
    Mutter2 = NamedAction(Eintragung1, "Mutter2");
    Vater2 = NamedAction(Eintragung1, "Vater2");
    Eintragung1->addSeparator();
    Aktualisieren1 = NamedAction(Eintragung1, "Aktualisieren1");
    Aktualisieren1->setShortcut(QKeySequence(Qt::Key_F3));

    Hilfe1 = Named(bar->addMenu(QString()), "Hilfe1");
    Hilfe2 = NamedAction(Hilfe1, "Hilfe2");
    Info1 = NamedAction(Hilfe1, "Info1");
}

void TNornForm::connectHandlers() {
    connect(NornList, &NameListBox::userClicked, this, &TNornForm::NornListClick);
    connect(MumList, &NameListBox::userClicked, this, &TNornForm::MumListClick);
    connect(DadList, &NameListBox::userClicked, this, &TNornForm::DadListClick);
    connect(PartnerList, &NameListBox::userClicked, this, &TNornForm::PartnerListClick);
    connect(ChildList, &NameListBox::userClicked, this, &TNornForm::ChildListClick);
    connect(SisterList, &NameListBox::userClicked, this, &TNornForm::SisterListClick);
    connect(GenList, &NameListBox::userClicked, this, &TNornForm::GenListClick);
    connect(ListView1, &QAbstractItemView::clicked, this, &TNornForm::ListView1Click);
    connect(NornEdit, &QLineEdit::returnPressed, this, &TNornForm::NornEditKeyPress);
    // The check box's handler runs for every change of its state, also from
    // code, as the menu item relies on.
    connect(CheckBox, &QCheckBox::toggled, this, &TNornForm::CheckBoxClick);
    connect(Alphabetisch1, &QAction::triggered, this, &TNornForm::Alphabetisch1Click);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TNornForm::PageControl1Change);

    connect(NornFamilie1, &QAction::triggered, this, &TNornForm::NornFamilie1Click);
    connect(Stammbaum1, &QAction::triggered, this, &TNornForm::Stammbaum1Click);
    connect(Generation1, &QAction::triggered, this, &TNornForm::Generation1Click);
    connect(Statistik1, &QAction::triggered, this, &TNornForm::Statistik1Click);
    connect(Schlieen1, &QAction::triggered, this, &TNornForm::Schlieen1Click);
    connect(Aktualisieren1, &QAction::triggered, this, &TNornForm::Aktualisieren1Click);
    connect(Hilfe2, &QAction::triggered, this, &TNornForm::Hilfe2Click);
    connect(HilfeBit, &QPushButton::clicked, this, &TNornForm::Hilfe2Click);
    connect(Info1, &QAction::triggered, this, &TNornForm::InfoBitClick);
    connect(InfoBit, &QPushButton::clicked, this, &TNornForm::InfoBitClick);
    connectParentEntry();
    connectLanguageSwitch();
    connectPrinting();
    connectStatistics();
    connectPhotos();
}

void TNornForm::fitTextControls() {
    // Labels take the size of their text; a check box or button whose text
    // needs more room than the design gives grows to the right.
    for (QLabel* label : {AllNorn, Aktuell, Mutter, Partner, Vater, Kinder, Geschw}) {
        label->adjustSize();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{CheckBox, FotoBit, HilfeBit, InfoBit}) {
        const int needed = control->sizeHint().width();
        if (needed > control->width()) {
            control->resize(needed, control->height());
        }
    }
}

} // namespace sippora
