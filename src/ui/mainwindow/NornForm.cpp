#include "ui/mainwindow/NornForm.h"

#include "core/data/FamilyLinking.h"
#include "core/data/GameDirectory.h"
#include "core/data/GameFiles.h"
#include "core/data/RegisterReader.h"
#include "core/family/FindNornAgain.h"
#include "core/family/Generations.h"
#include "core/familytree/TreeNodeNorn.h"
#include "core/familytree/TreeTextTranslation.h"
#include "core/text/NameCollation.h"
#include "core/text/Windows1252.h"
#include "platform/CurrentInstallation.h"
#include "platform/help/HelpViewer.h"
#include "platform/sound/SoundPlayer.h"
#include "ui/common/DesignScale.h"
#include "ui/common/GameText.h"
#include "ui/common/NameListBox.h"
#include "ui/common/ProgramPictures.h"
#include "ui/common/TitleBarColours.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WhenPainted.h"
#include "ui/common/WidgetMaking.h"
#include "ui/common/WindowPlacement.h"
#include "ui/mainwindow/AboutBox.h"
#include "ui/mainwindow/FamilyPage.h"
#include "ui/mainwindow/FamilyTreeController.h"
#include "ui/mainwindow/GenerationPage.h"
#include "ui/mainwindow/HistoryCommands.h"
#include "ui/mainwindow/InstallationCommands.h"
#include "ui/mainwindow/LiveRefresh.h"
#include "ui/mainwindow/ProgramSettings.h"
#include "ui/mainwindow/ReadingAtStart.h"
#include "ui/printing/SystemPrinterAccess.h"
#include "ui/statistics/StatisticsPage.h"

#include <exception>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace sippora {
namespace {

// Where the design puts the three pictures under the pages, and the size of
// the help button's glyph.
constexpr QRect EggArea(130, 335, 64, 54);
constexpr QRect ProgramPictureArea(215, 335, 54, 54);
constexpr QRect FamilyArea(290, 335, 64, 54);
constexpr int HelpGlyphEdge = 16;

PrinterAccess& ChosenPrinters(PrinterAccess* handedIn, std::unique_ptr<PrinterAccess>& system) {
    if (handedIn != nullptr) {
        return *handedIn;
    }
    system = std::make_unique<SystemPrinterAccess>();
    return *system;
}

} // namespace

TNornForm::TNornForm(NornFormServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(services), photos_(services.Files, services.Sound, services.Dialogs),
      parentEntry_(services.Files, services.Dialogs),
      printer_(ChosenPrinters(services.Printers, systemPrinters_), services.Dialogs),
      // The list is printed in the order NornList shows at the moment.
      printCommands_(
          this, services.Dialogs, printer_,
          {Data, [this] { return NornList->names().names(); }, [this] { return IsGerman; }}),
      gedcomExport_(services.Dialogs) {
    setObjectName("NornForm");
    setWindowIcon(ProgramIcon());
    createControls();
    createMenus();
    // The live refresh's notes go here; made at once, so that the window
    // keeps its size when the first one comes.
    statusBar()->setObjectName("StatusBar");
    statusBar()->setSizeGripEnabled(false);
    ApplyCaptions(true);
    // A single fixed frame: the window keeps the size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TNornForm::~TNornForm() = default;

std::vector<PictureOrder> TNornForm::PicturesAtStart(const DesignScale& scale,
                                                     qreal devicePixelRatio) {
    const int glyph = scale(HelpGlyphEdge);
    return {{PictureKind::Egg, scale.rect(EggArea).size(), devicePixelRatio},
            {PictureKind::Program, scale.rect(ProgramPictureArea).size(), devicePixelRatio},
            {PictureKind::Family, scale.rect(FamilyArea).size(), devicePixelRatio},
            {PictureKind::HelpGlyph, QSize(glyph, glyph), devicePixelRatio},
            GenerationPage::PictureAtStart(scale, devicePixelRatio)};
}

// --- Construction -----------------------------------------------------------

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
    connect(NornList, &NameListBox::userClicked, this, &TNornForm::NornListClick);

    PageControl1 = Named(new QTabWidget(central), "PageControl1");
    PageControl1->setGeometry(s.rect(150, 0, 326, 316));
    PageControl1->setUsesScrollButtons(true);

    CheckBox = Named(new QCheckBox(central), "CheckBox");
    CheckBox->setGeometry(s.rect(10, 330, 82, 17));
    // The check box's handler runs for every change of its state, also from
    // code, as the menu item relies on.
    connect(CheckBox, &QCheckBox::toggled, this, &TNornForm::CheckBoxClick);

    Bevel1 = Named(new QFrame(central), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(s.rect(120, 328, 246, 68));

    Image1 = Named(new QLabel(central), "Image1");
    Image1->setGeometry(s.rect(EggArea));
    Image1->setPixmap(EggPicture(Image1->size(), dpr));
    Image2 = Named(new QLabel(central), "Image2");
    Image2->setGeometry(s.rect(ProgramPictureArea));
    Image2->setPixmap(ProgramPicture(Image2->size(), dpr));
    Image3 = Named(new QLabel(central), "Image3");
    Image3->setGeometry(s.rect(FamilyArea));
    Image3->setPixmap(FamilyPicture(Image3->size(), dpr));

    FotoBit = Named(new QPushButton(central), "FotoBit");
    FotoBit->setGeometry(s.rect(10, 370, 86, 25));
    connect(FotoBit, &QPushButton::clicked, this, &TNornForm::FotoBitClick);

    HilfeBit = Named(new QPushButton(central), "HilfeBit");
    HilfeBit->setGeometry(s.rect(390, 330, 86, 25));
    const QSize glyph(s(HelpGlyphEdge), s(HelpGlyphEdge));
    HilfeBit->setIcon(QIcon(HelpGlyph(glyph, dpr)));
    HilfeBit->setIconSize(glyph);
    // The glyph stands right of the caption.
    HilfeBit->setLayoutDirection(Qt::RightToLeft);
    connect(HilfeBit, &QPushButton::clicked, this, &TNornForm::Hilfe2Click);

    InfoBit = Named(new QPushButton(central), "InfoBit");
    InfoBit->setGeometry(s.rect(390, 370, 86, 25));
    connect(InfoBit, &QPushButton::clicked, this, &TNornForm::InfoBitClick);

    NornSheet = new FamilyPage;
    addPage(NornSheet, Texts::NornSheet);
    connect(NornSheet, &FamilyPage::relationClicked, this, &TNornForm::followRelation);
    connect(NornSheet, &FamilyPage::searchEntered, this, &TNornForm::NornEditKeyPress);
    connect(NornSheet, &FamilyPage::parentEntryChosen, this, &TNornForm::enterParent);
    connect(NornSheet, &FamilyPage::relationshipChosen, this, &TNornForm::Verwandtschaft1Click);
    connect(&kinship_, &KinshipCommands::nornChosen, this,
            [this](std::uint32_t norn) { ShowFamily(static_cast<std::int32_t>(norn) + 1); });
    connect(&kinship_, &KinshipCommands::inbreedingReady, this, &TNornForm::showInbreeding);
    // The kinship is worked out only once the family page can be seen.
    new WhenPainted(
        NornSheet, [this] { kinship_.pageShown(); }, this);
    connect(&pedigree_, &PedigreeCommands::nornChosen, this,
            [this](std::uint32_t norn) { ShowFamily(static_cast<std::int32_t>(norn) + 1); });

    StammSheet = Named(new QWidget, "StammSheet");
    addPage(StammSheet, Texts::StammSheet);
    TreeView1 = Named(new QTreeView(StammSheet), "TreeView1");
    treeController_ = new FamilyTreeController(TreeView1, this);
    connect(TreeView1, &QAbstractItemView::clicked, this, &TNornForm::TreeView1Click);
    KeepSelectionVisible(TreeView1);
    auto* fillTree = new QVBoxLayout(StammSheet);
    fillTree->setContentsMargins(0, 0, 0, 0);
    fillTree->addWidget(TreeView1);

    GenSheet = new GenerationPage({Data, [this] { return IsGerman; }, services_.Dialogs});
    addPage(GenSheet, Texts::GenSheet);
    connect(GenSheet, &GenerationPage::nameClicked, this, &TNornForm::GenListClick);

    Statistik = Named(new QWidget, "Statistik");
    addPage(Statistik, Texts::StatistikSheet);
    StatistikPage = new StatisticsPage(
        {Data, [this] { return IsGerman; }, services_.Dialogs, printer_,
         [this]() -> const std::vector<double>& { return kinship_.kinship().inbreeding(); }},
        Statistik);
    auto* fillStatistics = new QVBoxLayout(Statistik);
    fillStatistics->setContentsMargins(0, 0, 0, 0);
    fillStatistics->addWidget(StatistikPage, 0, Qt::AlignLeft | Qt::AlignTop);

    connect(PageControl1, &QTabWidget::currentChanged, this, &TNornForm::PageControl1Change);

    captions_.add(CheckBox, Texts::CheckBox);
    captions_.add(FotoBit, Texts::FotoBit);
    captions_.add(HilfeBit, Texts::HilfeBit);
    captions_.add(InfoBit, Texts::InfoBit);
    captions_.addAccessibleName(NornList, Texts::AllNornDesign);
    captions_.addAccessibleName(TreeView1, Texts::StammSheet);
    captions_.addAccessibleName(CheckBox, Texts::CheckBox);
    captions_.addAccessibleName(FotoBit, Texts::FotoBit);
    captions_.addAccessibleName(HilfeBit, Texts::HilfeBit);
    captions_.addAccessibleName(InfoBit, Texts::InfoBit);
    captions_.addAccessibleName(PageControl1, Texts::Ansicht1);
    captions_.add([this](bool isGerman) {
        for (QLabel* image : {Image1, Image2, Image3}) {
            image->setAccessibleName(Pick(Texts::ProgramName, isGerman));
        }
    });
}

void TNornForm::addPage(QWidget* page, const UiText& caption) {
    PageControl1->addTab(page, QString());
    captions_.addTab(PageControl1, page, caption);
}

QAction* TNornForm::addCommand(QMenu* menu, const char* name, const UiText& caption,
                               Handler handler) {
    QAction* command = NamedAction(menu, name);
    captions_.add(command, caption);
    if (handler != nullptr) {
        connect(command, &QAction::triggered, this, handler);
    }
    return command;
}

void TNornForm::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    const auto addMenu = [this](QMenu* into, const char* name, const UiText& caption) {
        QMenu* menu = Named(into->addMenu(QString()), name);
        captions_.add(menu, caption);
        return menu;
    };
    const auto addTopMenu = [this, bar](const char* name, const UiText& caption) {
        QMenu* menu = Named(bar->addMenu(QString()), name);
        captions_.add(menu, caption);
        return menu;
    };

    QMenu* Datei1 = addTopMenu("Datei1", Texts::Datei1);
    QAction* OpenInstallation1 = addCommand(Datei1, "OpenInstallation1", Texts::OpenInstallation1,
                                            &TNornForm::OpenInstallation1Click);
    OpenInstallation1->setShortcut(QKeySequence::Open);
    QAction* recentEnd = Datei1->addSeparator();
    if (services_.Installation != nullptr) {
        const InstallationCommands::Services services{services_.Dialogs, *services_.Installation,
                                                      services_.Settings,
                                                      [this] { return IsGerman; }};
        installations_ =
            new InstallationCommands(services, this, Datei1, recentEnd, [this](NornData fresh) {
                installationOpened(std::move(fresh));
            });
        captions_.add([this](bool isGerman) { installations_->showRecent(isGerman); });
    } else {
        // An installation that cannot be exchanged (a test's files in memory).
        OpenInstallation1->setVisible(false);
    }
    QMenu* Drucken1 = addMenu(Datei1, "Drucken1", Texts::Drucken1);
    addCommand(Drucken1, "Liste1", Texts::Liste1, &TNornForm::Liste1Click);
    addCommand(Drucken1, "Familien1", Texts::Familien1, &TNornForm::Familien1Click);
    addCommand(Drucken1, "Beides1", Texts::Beides1, &TNornForm::Beides1Click);
    addCommand(Drucken1, "Statistiken1", Texts::Statistiken1, &TNornForm::Statistiken1Click);
    QMenu* Exportieren1 = addMenu(Datei1, "Exportieren1", Texts::Exportieren1);
    addCommand(Exportieren1, "Gedcom1", Texts::Gedcom1, &TNornForm::Gedcom1Click);
    Datei1->addSeparator();
    addCommand(Datei1, "Schlieen1", Texts::Schlieen1, &TNornForm::Schlieen1Click);

    QMenu* Sprache1 = addTopMenu("Sprache1", Texts::Sprache1);
    // Qt flips a checkable item's mark before it reports the click, so the
    // menu enters the handlers after their first step.
    Deutsch1 = addCommand(Sprache1, "Deutsch1", Texts::Deutsch1, nullptr);
    English1 = addCommand(Sprache1, "English1", Texts::English1, nullptr);
    Deutsch1->setCheckable(true);
    English1->setCheckable(true);
    Deutsch1->setChecked(true);
    // The player's choice is kept for the next run; a switch by the program
    // (the language of the command line) is not.
    connect(Deutsch1, &QAction::triggered, this, [this] {
        languageItemFlipped(Deutsch1);
        keepLanguage();
    });
    connect(English1, &QAction::triggered, this, [this] {
        languageItemFlipped(English1);
        keepLanguage();
    });

    QMenu* Ansicht1 = addTopMenu("Ansicht1", Texts::Ansicht1);
    Alphabetisch1 =
        addCommand(Ansicht1, "Alphabetisch1", Texts::Alphabetisch1, &TNornForm::Alphabetisch1Click);
    Alphabetisch1->setCheckable(true);
    Ansicht1->addSeparator();
    addCommand(Ansicht1, "Foto1", Texts::Foto1, &TNornForm::FotoBitClick);
    Ansicht1->addSeparator();
    addCommand(Ansicht1, "Stammbaum1", Texts::Stammbaum1, &TNornForm::Stammbaum1Click);
    addCommand(Ansicht1, "NornFamilie1", Texts::NornFamilie1, &TNornForm::NornFamilie1Click);
    addCommand(Ansicht1, "Generation1", Texts::Generation1, &TNornForm::Generation1Click);
    addCommand(Ansicht1, "Statistik1", Texts::Statistik1, &TNornForm::Statistik1Click);
    Ansicht1->addSeparator();
    liveRefresh_ = new LiveRefresh(
        services_.Files,
        [this](NornData fresh, const RegisterReadOutcome& read) {
            registerReadAgain(std::move(fresh), read);
        },
        this);
    LiveRefresh1 = addCommand(Ansicht1, "LiveRefresh1", Texts::LiveRefresh1, nullptr);
    LiveRefresh1->setCheckable(true);
    LiveRefresh1->setChecked(liveRefresh_->isEnabled());
    connect(LiveRefresh1, &QAction::toggled, liveRefresh_, &LiveRefresh::setEnabled);
    if (services_.Settings != nullptr) {
        LiveRefresh1->setChecked(services_.Settings->liveRefresh());
    }
    Ansicht1->addSeparator();
    history_ = new HistoryCommands(this, addCommand(Ansicht1, "Zurueck1", Texts::Zurueck1, nullptr),
                                   addCommand(Ansicht1, "Vorwaerts1", Texts::Vorwaerts1, nullptr));
    connect(history_, &HistoryCommands::nornChosen, this, &TNornForm::showAgain);
    addCommand(Ansicht1, "Verwandtschaft1", Texts::Verwandtschaft1,
               &TNornForm::Verwandtschaft1Click);
    addCommand(Ansicht1, "Ahnentafel1", Texts::Ahnentafel1, &TNornForm::Ahnentafel1Click);

    QMenu* Eintragung1 = addTopMenu("Eintragung1", Texts::Eintragung1);
    addCommand(Eintragung1, "Mutter2", Texts::Mutter2, &TNornForm::Mutter1Click);
    addCommand(Eintragung1, "Vater2", Texts::Vater2, &TNornForm::Vater1Click);
    Eintragung1->addSeparator();
    addCommand(Eintragung1, "Aktualisieren1", Texts::Aktualisieren1,
               &TNornForm::Aktualisieren1Click)
        ->setShortcut(QKeySequence(Qt::Key_F3));

    QMenu* Hilfe1 = addTopMenu("Hilfe1", Texts::Hilfe1);
    addCommand(Hilfe1, "Hilfe2", Texts::Hilfe2, &TNornForm::Hilfe2Click);
    addCommand(Hilfe1, "Info1", Texts::InfoBit, &TNornForm::InfoBitClick);
}

void TNornForm::ApplyCaptions(bool isGerman) {
    // The design's caption until the window is shown; from then on it names
    // the current norn (none yet with an empty register).
    setWindowTitle(shown_ ? Pick(Texts::CaptionPrefix, isGerman) + FromGameText(CurrentName)
                          : Pick(Texts::InitialCaption, isGerman));
    if (!shown_) {
        AllNorn->setText(WithoutAccelerator(Pick(Texts::AllNornDesign, isGerman)));
    }
    captions_.apply(isGerman);
    NornSheet->ApplyCaptions(isGerman);
    GenSheet->ApplyCaptions(isGerman);
    // The statistics page's buttons Speichern and Drucken.
    StatistikPage->ApplyCaptions(isGerman);
    fitTextControls();
}

void TNornForm::fitTextControls() {
    // Labels take the size of their text; a check box or button whose text
    // needs more room than the design gives grows to the right.
    AllNorn->adjustSize();
    for (QWidget* control : std::initializer_list<QWidget*>{CheckBox, FotoBit, HilfeBit, InfoBit}) {
        const int needed = control->sizeHint().width();
        if (needed > control->width()) {
            control->resize(needed, control->height());
        }
    }
}

// --- Life: creation, first showing, refresh, closing ------------------------

FormCreateOutcome TNornForm::FormCreate(QWidget* messageParent) {
    std::optional<NornData> read =
        ReadRegisterAsAtStart(services_.Files, services_.Dialogs, messageParent, true);
    if (!read) {
        return FormCreateOutcome::RegisterNotOpened;
    }
    Data = std::move(*read);
    Data.MaxGeneration = MaxGeneration(Data.NornTable);
    GenSheet->setGenerations();
    familyIndex_ = FamilyIndex(Data);
    treeController_->BuildFamilyTree(Data);
    watchGameFiles();
    return FormCreateOutcome::Created;
}

void TNornForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_ && !event->spontaneous()) {
        FormShow();
    }
}

void TNornForm::FormShow() {
    placeOnScreen();
    IsGerman = true;
    services_.Dialogs.SetGerman(IsGerman);
    shown_ = true;
    SetActivePage(NornSheet);
    std::optional<ShownNorn> lastNorn;
    if (services_.Settings != nullptr) {
        // The order before the list is filled, so that it is sorted once.
        const bool alphabetical = services_.Settings->alphabetical();
        const QSignalBlocker quiet(CheckBox);
        CheckBox->setChecked(alphabetical);
        Alphabetisch1->setChecked(alphabetical);
        lastNorn = services_.Settings->lastNorn();
    }
    showFirstNorn(lastNorn);
    // The palette comes last, once per installation; one that cannot be
    // read is reported and the start goes on.
    photos_.LoadPalette(this, Data.MainDirectory, IsGerman, Palette);
}

// NornList filled anew and the family page of `wanted` (while the table
// holds it) or of the table's first norn.
void TNornForm::showFirstNorn(const std::optional<ShownNorn>& wanted) {
    AllNorn->setText(QString::number(Data.NornCount()) + Pick(Texts::NornsCountSuffix, IsGerman));
    AllNorn->adjustSize();
    FillNornList();
    std::optional<std::int32_t> index;
    if (wanted) {
        index = FindNornAgain(Data, wanted->Moniker, wanted->Name);
    }
    if (!index && Data.NornCount() > 0) {
        index = 1;
    }
    if (index) {
        ShowFamily(*index);
    }
}

// Where the window stood last time, while that lies on the screens as they
// are now; else centred.
void TNornForm::placeOnScreen() {
    const std::optional<QPoint> kept =
        services_.Settings != nullptr ? services_.Settings->windowPosition() : std::nullopt;
    if (kept && LiesOnTheScreens(QRect(*kept, frameGeometry().size()))) {
        move(*kept);
        return;
    }
    centreOnScreen();
    // The window manager may add its frame only once the window is mapped;
    // centre once more when the frame is known.
    QTimer::singleShot(0, this, [this, frame = frameGeometry().size()] {
        if (frameGeometry().size() != frame) {
            centreOnScreen();
        }
    });
}

void TNornForm::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    move(CentredAboveMiddle(screen->geometry(), frameGeometry().size()));
}

void TNornForm::Refresh() {
    LinkGenerations(Data);
    WaitCursor hourglass;
    treeController_->BuildFamilyTree(Data);
    NornTableChanged();
}

void TNornForm::Aktualisieren1Click() {
    Refresh();
}

// --- Live refresh -------------------------------------------------------------

void TNornForm::watchGameFiles() {
    if (services_.Installation == nullptr) {
        return;
    }
    liveRefresh_->watch({services_.Installation->hostPath(Data.MainDirectory + "The Register"),
                         services_.Installation->hostPath(Data.MainDirectory + "Album")});
}

void TNornForm::OpenInstallation1Click() {
    installations_->open();
}

// Another installation, read as at the start: its first norn on the family
// page, its palette, its files watched. The language and the order stay.
void TNornForm::installationOpened(NornData fresh) {
    WaitCursor hourglass;
    // The list shows texts of the table it replaces, by their numbers.
    NornList->names().clear();
    Data = std::move(fresh);
    CurrentName.clear();
    CurrentMoniker.clear();
    history_->tableChanged([this](const ShownNorn& norn) {
        return FindNornAgain(Data, norn.Moniker, norn.Name).has_value();
    });
    Data.MaxGeneration = MaxGeneration(Data.NornTable);
    GenSheet->setGenerations();
    treeController_->BuildFamilyTree(Data);
    NornTableChanged();
    SetActivePage(NornSheet);
    NornSheet->clear();
    setWindowTitle(Pick(Texts::CaptionPrefix, IsGerman));
    showFirstNorn(std::nullopt);
    Palette = sippora::Palette{};
    photos_.LoadPalette(this, Data.MainDirectory, IsGerman, Palette);
    watchGameFiles();
}

void TNornForm::ReadAgain() {
    liveRefresh_->readAgain();
}

void TNornForm::registerReadAgain(NornData fresh, const RegisterReadOutcome& read) {
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    if (read.Status == RegisterReadStatus::NotOpened) {
        // The window keeps what it shows; the next change is tried again.
        statusBar()->showMessage(Pick(Texts::RegisterNotReadAgain, IsGerman).arg(now));
        return;
    }
    if (read.Status == RegisterReadStatus::Truncated) {
        services_.Dialogs.ShowError(this, FromGameText(read.ErrorText));
    }
    replaceTable(std::move(fresh));
    statusBar()->showMessage(Pick(Texts::RegisterReadAgain, IsGerman).arg(now));
}

void TNornForm::replaceTable(NornData fresh) {
    WaitCursor hourglass;
    const std::string moniker = CurrentMoniker;
    const std::string name = CurrentName;
    const std::optional<std::string> treeNode = treeController_->selectedNodeText();
    const int treeScroll = TreeView1->verticalScrollBar()->value();

    // The list shows texts of the table it replaces, by their numbers.
    NornList->names().clear();
    Data = std::move(fresh);
    history_->tableChanged([this](const ShownNorn& norn) {
        return FindNornAgain(Data, norn.Moniker, norn.Name).has_value();
    });
    Data.MaxGeneration = MaxGeneration(Data.NornTable);
    GenSheet->setGenerations();
    // Then as F3: the generations linked once more and the tree built anew.
    LinkGenerations(Data);
    treeController_->BuildFamilyTree(Data);
    NornTableChanged();

    AllNorn->setText(QString::number(Data.NornCount()) + Pick(Texts::NornsCountSuffix, IsGerman));
    AllNorn->adjustSize();
    FillNornList();
    // The current norn again; one that is gone gives way to the register's
    // first norn.
    std::optional<std::int32_t> index = FindNornAgain(Data, moniker, name);
    if (!index && Data.NornCount() > 0) {
        index = 1;
    }
    if (index) {
        ShowFamily(*index);
    }
    QWidget* page = PageControl1->currentWidget();
    if (page == StammSheet && treeNode) {
        treeController_->SelectTreeNode(std::string_view(*treeNode));
        TreeView1->verticalScrollBar()->setValue(treeScroll);
    } else if (page == GenSheet) {
        SyncGenerationPage();
    } else if (page == Statistik) {
        StatistikPage->ComboChange();
    }
    watchGameFiles();
}

// A norn from the history: shown as a click in NornList shows it.
void TNornForm::showAgain(const ShownNorn& norn) {
    if (const auto index = FindNornAgain(Data, norn.Moniker, norn.Name)) {
        ShowFamily(*index);
        QWidget* page = PageControl1->currentWidget();
        if (page == StammSheet && treeController_->hasNodes()) {
            treeController_->SelectTreeNode(std::string_view(CurrentName));
        } else if (page == GenSheet) {
            SyncGenerationPage();
        }
    }
}

void TNornForm::NornTableChanged() {
    familyIndex_ = FamilyIndex(Data);
    StatistikPage->tableChanged();
    kinship_.tableChanged();
    pedigree_.tableChanged();
    showInbreeding();
}

void TNornForm::Verwandtschaft1Click() {
    kinship_.openRelationshipWindow(this);
}

void TNornForm::Ahnentafel1Click() {
    pedigree_.openWindow(this);
}

// The family page's inbreeding line for the current norn.
void TNornForm::showInbreeding() {
    const auto index = familyIndex_.firstWithName(Data, CurrentName);
    NornSheet->showInbreeding(
        index ? kinship_.inbreedingLine(static_cast<std::uint32_t>(*index - 1)) : QString());
}

void TNornForm::Hilfe2Click() {
    if (!services_.Help.Open(Pick(Texts::HelpContents, IsGerman))) {
        services_.Dialogs.ShowMessage(this, Pick(Texts::HelpNotFound, IsGerman));
    }
}

void TNornForm::InfoBitClick() {
    TAboutBox about(IsGerman, this);
    about.exec();
}

void TNornForm::keepSettings() {
    if (services_.Settings == nullptr) {
        return;
    }
    ProgramSettings& settings = *services_.Settings;
    settings.setWindowPosition(pos());
    settings.setAlphabetical(Alphabetical());
    settings.setLiveRefresh(LiveRefresh1->isChecked());
    if (!CurrentMoniker.empty() || !CurrentName.empty()) {
        settings.setLastNorn({CurrentMoniker, CurrentName});
    }
    settings.sync();
}

void TNornForm::keepLanguage() {
    if (services_.Settings != nullptr) {
        services_.Settings->setGerman(IsGerman);
        services_.Settings->sync();
    }
}

void TNornForm::Schlieen1Click() {
    close();
}

void TNornForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TNornForm::FormClose() {
    keepSettings();
    try {
        services_.Sound.PlaySync(
            SoundDirectory(services_.Files, services_.Files.ReadGameDirectory("Main Directory")) +
            "hrpd.wav");
    } catch (const std::exception&) {
        services_.Dialogs.ShowMessage(this, Pick(Texts::SoundError, IsGerman));
    }
    services_.Help.Close();
}

// --- The family page and NornList --------------------------------------------

void TNornForm::ShowNorn(const std::string& name) {
    CurrentName = CutText(name, NameLength);
    if (const auto index = familyIndex_.firstWithName(Data, CurrentName)) {
        ShowFamily(*index);
    } else {
        // No norn has the name: the box shows it all the same.
        NornSheet->showName(CurrentName);
    }
}

void TNornForm::ShowFamily(std::int32_t index) {
    const NornRecord& r = Data.record(index);
    // Relations come from the indexes, in the order the page defines; one
    // call costs time in proportion to the relatives, not to the table.
    setWindowTitle(Pick(Texts::CaptionPrefix, IsGerman) + FromGameText(Data.text(r.Name)));
    CurrentName = Data.text(r.Name);
    CurrentMoniker = Data.text(r.Moniker);
    history_->shown({CurrentMoniker, CurrentName});
    NornSheet->ShowFamily(CurrentName, familyIndex_.familyOf(Data, index));
    kinship_.currentChanged(static_cast<std::uint32_t>(index - 1));
    pedigree_.currentChanged(static_cast<std::uint32_t>(index - 1));
    NornSheet->showInbreeding(kinship_.inbreedingLine(static_cast<std::uint32_t>(index - 1)));
    SelectCurrentInNornList(CurrentName);
}

void TNornForm::FillNornList() {
    NornList->clearListSelection();
    // The entries replaced by the table's text numbers (the list is emptied
    // before the table goes).
    std::vector<TextId> names;
    names.reserve(Data.NornTable.size());
    for (const auto& record : Data.NornTable) {
        names.push_back(record.Name);
    }
    NornList->names().setTexts(Data.Texts, std::move(names));
    if (Alphabetical()) {
        sortNornList();
    }
}

void TNornForm::SelectCurrentInNornList(const std::string& text) {
    NornList->clearListSelection();
    // The entry of the name itself first; the first entry that contains the
    // text (a-z capitalised) only when no entry is that name, e.g. while the
    // edit holds a part typed for a search. So Ann stays highlighted as Ann
    // even below an entry Joanna.
    int row = NornList->names().firstEqual(text);
    if (row == NameListModel::NotFound) {
        row = NornList->names().firstContainingFolded(text);
    }
    NornList->selectRow(row);
}

void TNornForm::NornListClick() {
    const std::optional<std::string> selected = NornList->selectedName();
    QWidget* page = PageControl1->currentWidget();
    if (selected) {
        if (page == NornSheet) {
            CurrentName = CutText(*selected, NameLength);
        } else if (page == StammSheet) {
            if (treeController_->hasNodes()) {
                CurrentName = CutText(*selected, NameLength);
                treeController_->SelectTreeNode(std::string_view(CurrentName));
            }
        } else if (page == GenSheet) {
            CurrentName = CutText(*selected, NameLength);
            SyncGenerationPage();
        }
        // On the statistics page the current norn stays.
    }
    ShowNorn(CurrentName);
}

void TNornForm::followRelation(const std::optional<std::string>& name) {
    ShowNorn(name ? *name : CurrentName);
}

bool TNornForm::Alphabetical() const {
    return CheckBox->isChecked();
}

void TNornForm::sortNornList() {
    NornList->names().reorder(AlphabeticalOrder(NornList->names().names()));
}

void TNornForm::CheckBoxClick() {
    WaitCursor hourglass;
    if (Alphabetical()) {
        sortNornList();
        Alphabetisch1->setChecked(true);
        NornList->selectRow(NornList->names().firstEqual(CurrentName));
    } else {
        FillNornList();
        // What NornEdit holds: the current name, or a part typed for a search.
        SelectCurrentInNornList(ToGameText(NornSheet->editText()));
        Alphabetisch1->setChecked(false);
    }
    if (PageControl1->currentWidget() == StammSheet && treeController_->hasNodes()) {
        if (const auto selected = NornList->selectedName()) {
            CurrentName = CutText(*selected, NameLength);
            treeController_->SelectTreeNode(std::string_view(CurrentName));
        }
    }
}

void TNornForm::Alphabetisch1Click() {
    // The menu item has flipped its check mark; the check box follows, and
    // its handler orders the list, so both end in the same state.
    const bool alphabetical = Alphabetisch1->isChecked();
    if (CheckBox->isChecked() != alphabetical) {
        CheckBox->setChecked(alphabetical);
    } else {
        CheckBoxClick();
    }
}

void TNornForm::NornEditKeyPress() {
    const QString typed = NornSheet->editText();
    // A character the game's names cannot hold matches no name (it must not
    // turn into the '?' of an unknown parent).
    const int row = FitsGameText(typed) ? NornList->names().firstContainingFolded(ToGameText(typed))
                                        : NameListModel::NotFound;
    if (row != NameListModel::NotFound) {
        CurrentName = CutText(NornList->names().name(row), NameLength);
        ShowNorn(CurrentName);
        return;
    }
    // Only the letters a-z become capitals, as the search compares them.
    // (UTF-8 holds the letters a-z only as themselves.)
    const QString shown =
        QString::fromStdString(UpperAsciiLetters(typed.left(int(NameLength)).toStdString()));
    services_.Dialogs.ShowInformation(this, shown + Pick(Texts::NoSuchNorn, IsGerman));
    NornSheet->showName(CurrentName);
}

// --- Pages ------------------------------------------------------------------

void TNornForm::SetActivePage(QWidget* page) {
    // The page control tells of a change only when the user makes it; a
    // command that opens a page runs PageControl1Change itself.
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentWidget(page);
}

void TNornForm::PageControl1Change() {
    QWidget* page = PageControl1->currentWidget();
    const std::optional<std::string> selected = NornList->selectedName();
    if (page == StammSheet) {
        treeController_->enterTreePage(selected);
    } else if (page == GenSheet) {
        // Nothing to follow when no entry is chosen (the table is empty, or
        // a click on the tree's "?" cleared the choice).
        if (selected) {
            CurrentName = CutText(*selected, NameLength);
            SyncGenerationPage();
        }
    } else if (page == Statistik) {
        // Entering the page always starts with the first statistic.
        StatistikPage->EnterPage();
    }
}

void TNornForm::NornFamilie1Click() {
    SetActivePage(NornSheet);
    PageControl1Change();
}

void TNornForm::Stammbaum1Click() {
    SetActivePage(StammSheet);
    PageControl1Change();
}

void TNornForm::Generation1Click() {
    SetActivePage(GenSheet);
    PageControl1Change();
}

void TNornForm::Statistik1Click() {
    SetActivePage(Statistik);
    PageControl1Change();
}

void TNornForm::SyncGenerationPage() {
    std::int32_t generation = 0;
    if (Alphabetical()) {
        if (const auto index = familyIndex_.firstWithName(Data, CurrentName)) {
            generation = Data.record(*index).Generation;
        }
    } else {
        const int row = NornList->selectedRow();
        if (row != NameListModel::NotFound && row < Data.NornCount()) {
            generation = Data.record(row + 1).Generation;
        }
    }
    GenSheet->followNorn(generation, CurrentName);
}

void TNornForm::GenListClick(const std::string& name) {
    CurrentName = CutText(name, NameLength);
    NornList->clearListSelection();
    // The clicked norn's own entry; the first entry contained in the name
    // only when none is equal (then a shorter name such as Ann would stand
    // in for Anna).
    int row = NornList->names().firstEqual(CurrentName);
    if (row == NameListModel::NotFound) {
        row = NornList->names().firstContainedIn(CurrentName);
    }
    if (row == NameListModel::NotFound) {
        return;
    }
    NornList->selectRow(row);
    if (!Alphabetical() && row < Data.NornCount()) {
        // In table order entry k is record k + 1.
        ShowFamily(row + 1);
    } else {
        ShowNorn(CurrentName);
    }
}

void TNornForm::TreeView1Click() {
    const std::optional<std::string> node = treeController_->selectedNodeText();
    if (!node) {
        return;
    }
    NornList->clearListSelection();
    const NameListModel& entries = NornList->names();
    const std::optional<std::size_t> row = FindTreeNodeEntry(entries.names(), *node);
    if (!row) {
        return;
    }
    NornList->selectRow(static_cast<int>(*row));
    const std::string name(entries.name(static_cast<int>(*row)));
    ShowNorn(name);
}

// --- Commands ---------------------------------------------------------------

void TNornForm::Liste1Click() {
    printCommands_.Liste1Click();
}

void TNornForm::Familien1Click() {
    printCommands_.Familien1Click();
}

void TNornForm::Beides1Click() {
    printCommands_.Beides1Click();
}

void TNornForm::Statistiken1Click() {
    // The same question and printout as the page's Drucken button.
    StatistikPage->DruckenClick();
}

void TNornForm::Gedcom1Click() {
    gedcomExport_.run(this, Data, IsGerman);
}

void TNornForm::FotoBitClick() {
    photos_.FotoBitClick(this, CurrentName, CurrentMoniker, IsGerman, Data.MainDirectory, Palette);
}

void TNornForm::Mutter1Click() {
    enterParent(ParentKind::Mother);
}

void TNornForm::Vater1Click() {
    enterParent(ParentKind::Father);
}

void TNornForm::enterParent(ParentKind kind) {
    // The tree keeps showing the parents as they were until F3.
    treeController_->buildPendingTree();
    parentEntry_.run(this, kind, Data, {CurrentName, CurrentMoniker}, IsGerman,
                     [this, kind](const std::string& parentName) {
                         NornTableChanged();
                         // The page shows the new parent at once; the tree,
                         // the generations and the parent flags follow at
                         // the next refresh (F3).
                         NornSheet->showNewParent(kind, parentName);
                     });
}

void TNornForm::SwitchLanguage(bool toGerman) {
    // A click on the active language's item would switch to the other one.
    // (As the item's trigger, but not kept as the player's choice.)
    QAction* item = toGerman ? Deutsch1 : English1;
    if (!item->isChecked()) {
        item->setChecked(true);
        languageItemFlipped(item);
    }
}

void TNornForm::Deutsch1Click() {
    Deutsch1->toggle();
    languageItemFlipped(Deutsch1);
}

void TNornForm::English1Click() {
    English1->toggle();
    languageItemFlipped(English1);
}

// A switch re-texts the window's captions, the tree's texts and the
// statistics selector, redraws the chart and tells the dialogs (for Qt's own
// texts in them); every other text reads IsGerman when it is shown, so
// nothing else needs telling.
void TNornForm::languageItemFlipped(QAction* item) {
    const bool toGerman = item == Deutsch1;
    // The item lost its mark: it was the active language's, and a click on
    // that one switches to the other language.
    if (!item->isChecked()) {
        if (toGerman) {
            English1Click();
        } else {
            Deutsch1Click();
        }
        return;
    }

    IsGerman = toGerman;
    services_.Dialogs.SetGerman(IsGerman);
    (toGerman ? English1 : Deutsch1)->setChecked(false);
    ApplyCaptions(IsGerman);
    treeController_->switchLanguage(toGerman ? TreeLanguage::German : TreeLanguage::English);
    kinship_.languageChanged(IsGerman);
    pedigree_.languageChanged(IsGerman);
    showInbreeding();
    // The chart is drawn again in the new language while its page is open;
    // entering the page later draws it anyway. With no statistic selected
    // yet it keeps what it shows.
    StatistikPage->RetextCombo(IsGerman);
    if (PageControl1->currentWidget() == Statistik) {
        StatistikPage->ComboChange();
    }
}

} // namespace sippora
