/*
 * Looks up the main window's controls once, by object name, into the fields of MainWindowControls,
 * so a test reaches each control without searching. The lookups run in the constructor's
 * initializer list in the fields' declared order, and the first missing control stops the program
 * with its name. The struct only holds pointers; they stay valid as long as the window's child
 * controls do.
 */
#include "ui/support/MainWindowControls.h"

#include "ui/common/NameListBox.h"
#include "ui/statistics/StatisticsPage.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace sippora::mainwindowtest {
namespace {

// findChild searches the whole child tree, not only direct children, and matches the class as well
// as the name: a control named right but of another class counts as missing and ends the run with
// qFatal.
template <typename Control> Control* Find(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("the main window has no control %s", name);
    }
    return control;
}

} // namespace

// The fields follow the window's layout: the common controls, the NornSheet, StammSheet, GenSheet
// and Statistik pages, then the Datei1, Sprache1, Ansicht1, Eintragung1 and Hilfe1 menus with
// their commands. A new field needs its own Find here with the exact object name and class, and a
// control renamed in the window breaks every test that builds this struct.
MainWindowControls::MainWindowControls(QWidget& window)
    : AllNorn(Find<QLabel>(window, "AllNorn")), NornList(Find<NameListBox>(window, "NornList")),
      PageControl1(Find<QTabWidget>(window, "PageControl1")),
      CheckBox(Find<QCheckBox>(window, "CheckBox")), Bevel1(Find<QFrame>(window, "Bevel1")),
      Image1(Find<QLabel>(window, "Image1")), Image2(Find<QLabel>(window, "Image2")),
      Image3(Find<QLabel>(window, "Image3")), FotoBit(Find<QPushButton>(window, "FotoBit")),
      HilfeBit(Find<QPushButton>(window, "HilfeBit")),
      InfoBit(Find<QPushButton>(window, "InfoBit")), PopupMenu1(Find<QMenu>(window, "PopupMenu1")),
      Mutter1(Find<QAction>(window, "Mutter1")), Vater1(Find<QAction>(window, "Vater1")),
      NornSheet(Find<QWidget>(window, "NornSheet")), Aktuell(Find<QLabel>(window, "Aktuell")),
      NornEdit(Find<QLineEdit>(window, "NornEdit")), Mutter(Find<QLabel>(window, "Mutter")),
      MumList(Find<NameListBox>(window, "MumList")), Partner(Find<QLabel>(window, "Partner")),
      PartnerList(Find<NameListBox>(window, "PartnerList")), Vater(Find<QLabel>(window, "Vater")),
      DadList(Find<NameListBox>(window, "DadList")), Kinder(Find<QLabel>(window, "Kinder")),
      ChildList(Find<NameListBox>(window, "ChildList")), Geschw(Find<QLabel>(window, "Geschw")),
      SisterList(Find<NameListBox>(window, "SisterList")),
      StammSheet(Find<QWidget>(window, "StammSheet")),
      TreeView1(Find<QTreeView>(window, "TreeView1")), GenSheet(Find<QWidget>(window, "GenSheet")),
      ListView1(Find<QListView>(window, "ListView1")),
      GenList(Find<NameListBox>(window, "GenList")), Statistik(Find<QWidget>(window, "Statistik")),
      StatistikPage(Find<StatisticsPage>(window, "StatistikPage")),
      Datei1(Find<QMenu>(window, "Datei1")), Drucken1(Find<QMenu>(window, "Drucken1")),
      Liste1(Find<QAction>(window, "Liste1")), Familien1(Find<QAction>(window, "Familien1")),
      Beides1(Find<QAction>(window, "Beides1")),
      Statistiken1(Find<QAction>(window, "Statistiken1")),
      Schlieen1(Find<QAction>(window, "Schlieen1")), Sprache1(Find<QMenu>(window, "Sprache1")),
      Deutsch1(Find<QAction>(window, "Deutsch1")), English1(Find<QAction>(window, "English1")),
      Ansicht1(Find<QMenu>(window, "Ansicht1")),
      Alphabetisch1(Find<QAction>(window, "Alphabetisch1")), Foto1(Find<QAction>(window, "Foto1")),
      Stammbaum1(Find<QAction>(window, "Stammbaum1")),
      NornFamilie1(Find<QAction>(window, "NornFamilie1")),
      Generation1(Find<QAction>(window, "Generation1")),
      Statistik1(Find<QAction>(window, "Statistik1")),
      Eintragung1(Find<QMenu>(window, "Eintragung1")), Mutter2(Find<QAction>(window, "Mutter2")),
      Vater2(Find<QAction>(window, "Vater2")),
      Aktualisieren1(Find<QAction>(window, "Aktualisieren1")),
      Hilfe1(Find<QMenu>(window, "Hilfe1")), Hilfe2(Find<QAction>(window, "Hilfe2")),
      Info1(Find<QAction>(window, "Info1")) {}

} // namespace sippora::mainwindowtest
