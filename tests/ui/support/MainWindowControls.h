#pragma once

// The main window's controls as a player meets them, found by their design
// names (object names), for tests that click, type and read what is shown.
// A control that is missing ends the test program at once.

#include <QString>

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
class QWidget;

namespace sippora {

class NameListBox;
class StatisticsPage;

namespace mainwindowtest {

struct MainWindowControls {
    explicit MainWindowControls(QWidget& window);

    QLabel* AllNorn;
    NameListBox* NornList;
    QTabWidget* PageControl1;
    QCheckBox* CheckBox;
    QFrame* Bevel1;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QPushButton* FotoBit;
    QPushButton* HilfeBit;
    QPushButton* InfoBit;
    QMenu* PopupMenu1;
    QAction* Mutter1;
    QAction* Vater1;

    QWidget* NornSheet;
    QLabel* Aktuell;
    QLineEdit* NornEdit;
    QLabel* Mutter;
    NameListBox* MumList;
    QLabel* Partner;
    NameListBox* PartnerList;
    QLabel* Vater;
    NameListBox* DadList;
    QLabel* Kinder;
    NameListBox* ChildList;
    QLabel* Geschw;
    NameListBox* SisterList;

    QWidget* StammSheet;
    QTreeView* TreeView1;

    QWidget* GenSheet;
    QListView* ListView1;
    NameListBox* GenList;

    QWidget* Statistik;
    StatisticsPage* StatistikPage;

    QMenu* Datei1;
    QMenu* Drucken1;
    QAction* Liste1;
    QAction* Familien1;
    QAction* Beides1;
    QAction* Statistiken1;
    QAction* Schlieen1;
    QMenu* Sprache1;
    QAction* Deutsch1;
    QAction* English1;
    QMenu* Ansicht1;
    QAction* Alphabetisch1;
    QAction* Foto1;
    QAction* Stammbaum1;
    QAction* NornFamilie1;
    QAction* Generation1;
    QAction* Statistik1;
    QMenu* Eintragung1;
    QAction* Mutter2;
    QAction* Vater2;
    QAction* Aktualisieren1;
    QMenu* Hilfe1;
    QAction* Hilfe2;
    QAction* Info1;
};

} // namespace mainwindowtest
} // namespace sippora
