// The page control: what happens when a page becomes active, and the menu
// commands that open a page.

#include "ui/common/NameListBox.h"
#include "ui/mainwindow/NornForm.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace sippora {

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
        enterTreePage(selected);
    } else if (page == GenSheet) {
        // Nothing to follow when no entry is chosen (the table is empty, or
        // a click on the tree's "?" cleared the choice).
        if (selected) {
            CurrentName = CutText(*selected, NameLength);
            SyncGenerationPage();
        }
    } else if (page == Statistik) {
        if (EnterStatisticsPage) {
            EnterStatisticsPage();
        }
    }
}

void TNornForm::Stammbaum1Click() {
    SetActivePage(StammSheet);
    PageControl1Change();
}

void TNornForm::Statistik1Click() {
    SetActivePage(Statistik);
    PageControl1Change();
}

} // namespace sippora
