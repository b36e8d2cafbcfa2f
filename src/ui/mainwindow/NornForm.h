#pragma once

#include "core/data/NornData.h"
#include "core/data/ParentKind.h"
#include "core/data/RegisterReader.h"
#include "core/family/FamilyIndex.h"
#include "core/family/NornHistory.h"
#include "core/photos/Palette.h"
#include "ui/common/CaptionTable.h"
#include "ui/common/ProgramPictures.h"
#include "ui/gedcom/GedcomExportCommand.h"
#include "ui/kinship/KinshipCommands.h"
#include "ui/mainwindow/ParentEntryCommand.h"
#include "ui/pedigree/PedigreeCommands.h"
#include "ui/photos/PhotoCommands.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/printing/NornPrintCommands.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <QMainWindow>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace sippora {

class CurrentInstallation;
class DesignScale;
class FamilyPage;
class FamilyTreeController;
class GameFiles;
class GenerationPage;
class HistoryCommands;
class HelpViewer;
class InstallationCommands;
class NameListBox;
class PrinterAccess;
class LiveRefresh;
class ProgramSettings;
class SoundPlayer;
class StatisticsPage;
class UserDialogs;

// What the main window works with, handed in by the start sequence (or by a
// test, with fakes). All must outlive the window.
struct NornFormServices {
    GameFiles& Files;
    UserDialogs& Dialogs;
    SoundPlayer& Sound;
    HelpViewer& Help;
    // Where the printouts go; the system's default printer when null.
    PrinterAccess* Printers = nullptr;
    // The exchangeable installation behind Files and Sound, where the main
    // window watches the register and the album (live refresh); without it
    // nothing is watched.
    CurrentInstallation* Installation = nullptr;
    // What is kept between runs: read at the first showing (position,
    // order, live refresh, the last norn), written at closing and at a
    // switch of language, and the installations opened last. Without it
    // the window starts as the design has it and keeps nothing.
    ProgramSettings* Settings = nullptr;
};

enum class FormCreateOutcome {
    Created,
    // "Fehler beim Öffnen der Datei Nr.1!!!" has been shown; the program ends
    // without showing the window.
    RegisterNotOpened,
};

// The main window: the list of all norns (NornList), the four pages
// (family, tree, generations, statistics), the menus and buttons.
//
// The window owns the program's picture of the game and the current norn;
// both change only through its operations (showing a norn, switching the
// language, the refresh) and the player's commands. Every control carries
// its design name as object name. The pages are classes of their own
// (FamilyPage, the tree's FamilyTreeController, GenerationPage,
// StatisticsPage); the window keeps NornList in step with them. Its
// decisions are the core's (core/family, core/familytree).
//
// A new menu command: an item made by `addCommand` in createMenus with its
// caption and handler. A new page: a widget with its own ApplyCaptions,
// added by `addPage`, and its step in PageControl1Change.
class TNornForm final : public QMainWindow {
    Q_OBJECT

public:
    explicit TNornForm(NornFormServices services, QWidget* parent = nullptr);
    ~TNornForm() override;

    // The pictures the window and its pages show once they are made, at the
    // design scaled by `scale`.
    static std::vector<PictureOrder> PicturesAtStart(const DesignScale& scale,
                                                     qreal devicePixelRatio);

    // Reads the register and prepares the generation items and the tree.
    // A register that ended early is reported and the window goes on with
    // what was read. The messages stand over `messageParent` (the splash
    // window, which stays on top meanwhile).
    FormCreateOutcome FormCreate(QWidget* messageParent = nullptr);

    // --- Operations -------------------------------------------------------
    // Makes the first record named `name` (cut to 50 bytes) the current
    // norn and draws its family page; when no record has it, only the
    // current name changes and the family page's box shows it.
    void ShowNorn(const std::string& name);
    // Switches the interface to German or English, as the menu Sprache does.
    void SwitchLanguage(bool toGerman);
    // Links the generations again and rebuilds the tree (F3).
    void Refresh();
    // Reads the game's register and album again, as the live refresh does
    // when the game has written them, and refreshes as F3 does, keeping the
    // current norn, the page, the order and the tree's position. A register
    // that cannot be read whole is tried again a few times before its
    // message; while a dialog or the photo window is open it waits.
    void ReadAgain();

    // --- What the window shows, read-only ---------------------------------
    const NornData& data() const { return Data; }
    bool isGerman() const { return IsGerman; }
    const std::string& currentName() const { return CurrentName; }
    const std::string& currentMoniker() const { return CurrentMoniker; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Handler = void (TNornForm::*)();

    void createControls();
    void createMenus();
    QAction* addCommand(QMenu* menu, const char* name, const UiText& caption, Handler handler);
    void addPage(QWidget* page, const UiText& caption);
    void ApplyCaptions(bool isGerman);
    void fitTextControls();

    void FormShow();
    void FormClose();
    void placeOnScreen();
    void centreOnScreen();
    void showFirstNorn(const std::optional<ShownNorn>& wanted);
    void keepSettings();
    void keepLanguage();

    // The family page and NornList.
    void ShowFamily(std::int32_t index);
    void FillNornList();
    void SelectCurrentInNornList(const std::string& text);
    void NornTableChanged();
    bool Alphabetical() const;
    void sortNornList();
    void followRelation(const std::optional<std::string>& name);
    void NornListClick();
    void CheckBoxClick();
    void Alphabetisch1Click();
    void NornEditKeyPress();

    // Pages.
    void SetActivePage(QWidget* page);
    void PageControl1Change();
    void SyncGenerationPage();
    void GenListClick(const std::string& name);
    void TreeView1Click();
    void NornFamilie1Click();
    void Stammbaum1Click();
    void Generation1Click();
    void Statistik1Click();
    void Verwandtschaft1Click();
    void Ahnentafel1Click();
    void showInbreeding();

    // Commands.
    void Liste1Click();
    void Familien1Click();
    void Beides1Click();
    void Statistiken1Click();
    void Gedcom1Click();
    void Schlieen1Click();
    void Deutsch1Click();
    void English1Click();
    void languageItemFlipped(QAction* item);
    void FotoBitClick();
    void Mutter1Click();
    void Vater1Click();
    void enterParent(ParentKind kind);
    void Aktualisieren1Click();
    void showAgain(const ShownNorn& norn);
    void registerReadAgain(NornData fresh, const RegisterReadOutcome& read);
    void replaceTable(NornData fresh);
    void watchGameFiles();
    void OpenInstallation1Click();
    void installationOpened(NornData fresh);
    void Hilfe2Click();
    void InfoBitClick();

    // --- State ------------------------------------------------------------
    NornFormServices services_;
    NornData Data;
    // The norn the family page shows (Windows-1252), set together by
    // ShowFamily; CurrentName alone also by the handlers that navigate.
    std::string CurrentName;
    std::string CurrentMoniker;
    // The interface language; German from the first showing on.
    bool IsGerman = false;
    // The game's colours for the photos, loaded once by the first showing;
    // all black when palette.dta could not be read.
    sippora::Palette Palette;
    FamilyIndex familyIndex_;
    bool shown_ = false;

    // --- Collaborators ----------------------------------------------------
    PhotoCommands photos_;
    ParentEntryCommand parentEntry_;
    std::unique_ptr<PrinterAccess> systemPrinters_;
    LayoutPrinter printer_;
    NornPrintCommands printCommands_;
    GedcomExportCommand gedcomExport_;
    CaptionTable captions_;
    LiveRefresh* liveRefresh_ = nullptr;
    HistoryCommands* history_ = nullptr;
    InstallationCommands* installations_ = nullptr;
    KinshipCommands kinship_{Data};
    PedigreeCommands pedigree_{{Data, [this]() -> const Kinship& { return kinship_.kinship(); },
                                services_.Dialogs, printer_}};

    // --- Controls, by their design names ----------------------------------
    QLabel* AllNorn = nullptr;
    NameListBox* NornList = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QCheckBox* CheckBox = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* FotoBit = nullptr;
    QPushButton* HilfeBit = nullptr;
    QPushButton* InfoBit = nullptr;
    FamilyPage* NornSheet = nullptr;
    QWidget* StammSheet = nullptr;
    QTreeView* TreeView1 = nullptr;
    FamilyTreeController* treeController_ = nullptr;
    GenerationPage* GenSheet = nullptr;
    QWidget* Statistik = nullptr;
    StatisticsPage* StatistikPage = nullptr;
    QAction* Deutsch1 = nullptr;
    QAction* English1 = nullptr;
    QAction* Alphabetisch1 = nullptr;
    QAction* LiveRefresh1 = nullptr;
};

} // namespace sippora
