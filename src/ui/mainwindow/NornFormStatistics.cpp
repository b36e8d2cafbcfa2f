// The statistics page of the main window: its controls on the Statistik tab,
// the drawing when the page is entered, and the printed statistics command.

#include "ui/mainwindow/NornForm.h"
#include "ui/printing/PrintServices.h"
#include "ui/statistics/StatisticsPage.h"

#include <QAction>
#include <QVBoxLayout>

namespace sippora {

void TNornForm::connectStatistics() {
    StatistikPage = new StatisticsPage(
        {Data, [this] { return IsGerman; }, services_.Dialogs, printing_->printer()}, Statistik);
    auto* fill = new QVBoxLayout(Statistik);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(StatistikPage, 0, Qt::AlignLeft | Qt::AlignTop);

    // Entering the page always starts with the first statistic.
    EnterStatisticsPage = [this] { StatistikPage->EnterPage(); };

    connect(Statistiken1, &QAction::triggered, this, &TNornForm::Statistiken1Click);
}

void TNornForm::ComboChange() {
    StatistikPage->ComboChange();
}

void TNornForm::Statistiken1Click() {
    // The same question and printout as the page's Drucken button.
    StatistikPage->DruckenClick();
}

} // namespace sippora
