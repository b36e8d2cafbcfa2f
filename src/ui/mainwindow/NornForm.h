#pragma once

#include "core/data/NornData.h"
#include "core/family/FamilyIndex.h"
#include "ui/photos/PhotoCommands.h"

#include <cstdint>
#include <functional>
#include <QMainWindow>
#include <QPixmap>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace sippora {

class FamilyTreeController;
class GameFiles;
class GenerationListModel;
class HelpViewer;
class NameListBox;
class PrintServices;
class PrinterAccess;
class SoundPlayer;
class StatisticsPage;
class UserDialogs;
enum class ParentKind;

// What the main window works with, handed in by the start sequence (or by a
// test, with fakes). All must outlive the window.
struct NornFormServices {
    GameFiles& Files;
    UserDialogs& Dialogs;
    SoundPlayer& Sound;
    HelpViewer& Help;
    // Where the printouts go; the system's default printer when null.
    PrinterAccess* Printers = nullptr;
};

enum class FormCreateOutcome {
    Created,
    // "Fehler beim Öffnen der Datei Nr.1!!!" has been shown; the program ends
    // without showing the window.
    RegisterNotOpened,
};

// The main window: the list of all norns, the four pages (family, tree,
// generations, statistics), the menus and buttons.
//
// The window owns the program's picture of the game (`Data`) and the current
// norn. Every control carries its design name as object name. The handlers
// are spread over files by concern: NornForm.cpp (construction and layout),
// NornFormCaptions.cpp (texts of a language), NornFormStartup.cpp (creation,
// first showing, refresh, closing), NornFormFamilyPage.cpp,
// NornFormGenerationPage.cpp, NornFormTree.cpp, NornFormPages.cpp (page
// changes), NornFormSorting.cpp (alphabetical order and search),
// NornFormParentEntry.cpp (naming a missing parent), NornFormLanguage.cpp
// (switching between German and English), NornFormPhotos.cpp (the photo
// album), NornFormStatistics.cpp and NornFormPrinting.cpp.
class TNornForm final : public QMainWindow {
    Q_OBJECT

public:
    explicit TNornForm(NornFormServices services, QWidget* parent = nullptr);
    ~TNornForm() override;

    // Reads the register and prepares the generation items and the tree.
    // A register that ended early is reported and the window goes on with
    // what was read. The messages stand over `messageParent` (the splash
    // window, which stays on top meanwhile).
    FormCreateOutcome FormCreate(QWidget* messageParent = nullptr);

    // --- State ------------------------------------------------------------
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

    // --- Operations shared by the pages -----------------------------------
    // Draws the family page for record `index` (1-based) and makes it the
    // current norn.
    void ShowFamily(std::int32_t index);
    // Shows the first record whose Name equals NornEdit's text (cut to 50).
    void ShowNornByName();
    // Adds every record's Name in table order (callers empty the list first).
    void FillNornList();
    // Highlights the current norn's entry in NornList.
    void SelectCurrentInNornList();
    // Follows the norn selected in NornList on the generation page.
    void SyncGenerationPage();
    // Synchronises the page that has just become active.
    void PageControl1Change();
    // Makes `page` the active page without running PageControl1Change, as
    // setting the page from code does.
    void SetActivePage(QWidget* page);
    // Sets every caption of the window to the texts of one language.
    void ApplyCaptions(bool isGerman);
    // To be called after the table's monikers or names changed (the parent
    // entry, the refresh): rebuilds the lookups the family page uses.
    void NornTableChanged();
    // Whether NornList is in alphabetical order (held by CheckBox).
    bool Alphabetical() const;

    // --- Event handlers ---------------------------------------------------
    void NornListClick();
    void MumListClick();
    void DadListClick();
    void PartnerListClick();
    void ChildListClick();
    void SisterListClick();
    void NornFamilie1Click();
    void Stammbaum1Click();
    void Generation1Click();
    void Statistik1Click();
    void Schlieen1Click();
    void ListView1Click();
    void GenListClick();
    void CheckBoxClick();
    void Alphabetisch1Click();
    // Enter in NornEdit: the name search.
    void NornEditKeyPress();
    void Aktualisieren1Click();
    void Hilfe2Click();
    void InfoBitClick();
    void TreeView1Click();
    // FotoBit and the menu item Foto1: the current norn's photo album.
    void FotoBitClick();
    // Name the current norn's mother or father (menu and pop-up menu).
    void Mutter1Click();
    void Vater1Click();
    // Sets the pop-up menu's captions to the language each time it opens.
    void PopupMenu1Popup();
    // Switch the interface language (menu "&Sprache"). A click on the item of
    // the active language switches to the other one.
    void Deutsch1Click();
    void English1Click();

    // Run when the statistics page is entered (PageControl1Change): selects
    // and draws the first statistic. Set by the statistics page.
    std::function<void()> EnterStatisticsPage;

    // Statistics page and printing (NornFormStatistics.cpp,
    // NornFormPrinting.cpp). ComboChange draws the statistic chosen on the
    // page; the language switch re-texts the page (StatistikPage's
    // ApplyCaptions and RetextCombo) and then runs it.
    void ComboChange();
    void Statistiken1Click();
    void Liste1Click();
    void Familien1Click();
    void Beides1Click();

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
    // The one picture of the generation items.
    QPixmap ImageList1;
    QMenu* PopupMenu1 = nullptr;
    QAction* Mutter1 = nullptr;
    QAction* Vater1 = nullptr;

    // Family page.
    QWidget* NornSheet = nullptr;
    QLabel* Aktuell = nullptr;
    QLineEdit* NornEdit = nullptr;
    QLabel* Mutter = nullptr;
    NameListBox* MumList = nullptr;
    QLabel* Partner = nullptr;
    NameListBox* PartnerList = nullptr;
    QLabel* Vater = nullptr;
    NameListBox* DadList = nullptr;
    QLabel* Kinder = nullptr;
    NameListBox* ChildList = nullptr;
    QLabel* Geschw = nullptr;
    NameListBox* SisterList = nullptr;

    // Tree page.
    QWidget* StammSheet = nullptr;
    QTreeView* TreeView1 = nullptr;

    // Generation page.
    QWidget* GenSheet = nullptr;
    QListView* ListView1 = nullptr;
    NameListBox* GenList = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;

    // Statistics page: its controls are hosted by the statistics page.
    QWidget* Statistik = nullptr;
    // Its controls Chart, Combo, Speichern and Drucken.
    StatisticsPage* StatistikPage = nullptr;

    // Main menu.
    QMenu* Datei1 = nullptr;
    QMenu* Drucken1 = nullptr;
    QAction* Liste1 = nullptr;
    QAction* Familien1 = nullptr;
    QAction* Beides1 = nullptr;
    QAction* Statistiken1 = nullptr;
    QAction* Schlieen1 = nullptr;
    QMenu* Sprache1 = nullptr;
    QAction* Deutsch1 = nullptr;
    QAction* English1 = nullptr;
    QMenu* Ansicht1 = nullptr;
    QAction* Alphabetisch1 = nullptr;
    QAction* Foto1 = nullptr;
    QAction* Stammbaum1 = nullptr;
    QAction* NornFamilie1 = nullptr;
    QAction* Generation1 = nullptr;
    QAction* Statistik1 = nullptr;
    QMenu* Eintragung1 = nullptr;
    QAction* Mutter2 = nullptr;
    QAction* Vater2 = nullptr;
    QAction* Aktualisieren1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QAction* Hilfe2 = nullptr;
    QAction* Info1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createFamilyPage();
    void createTreePage();
    void createGenerationPage();
    void createMenus();
    void connectHandlers();
    void fitTextControls();

    void FormShow();
    void FormClose();
    void centreOnScreen();
    void createTreeController();
    void BuildFamilyTree();
    bool treeHasNodes() const;
    void enterTreePage(const std::optional<std::string>& selectedEntry);
    void selectTreeNode(const std::string& text);
    void relationClick(NameListBox* list, bool ignoreUnknownParent);
    void connectStatistics();
    void connectPrinting();
    void connectPhotos();
    void connectParentEntry();
    void connectLanguageSwitch();
    void languageItemFlipped(QAction* item);
    void enterParent(ParentKind kind);
    void sortNornList();
    void showNornEditText(const std::string& name);
    std::string soundDirectory();

    NornFormServices services_;
    PhotoCommands photos_{services_.Files, services_.Sound, services_.Dialogs};
    PrintServices* printing_ = nullptr;
    FamilyIndex familyIndex_;
    GenerationListModel* generations_ = nullptr;
    FamilyTreeController* treeController_ = nullptr;
    bool shown_ = false;
};

} // namespace sippora
