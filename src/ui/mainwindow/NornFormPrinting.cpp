// The printed norn list and families: menu Datei > Drucken.

#include "ui/common/NameListBox.h"
#include "ui/mainwindow/NornForm.h"
#include "ui/printing/PrintServices.h"

#include <QAction>

namespace sippora {

void TNornForm::connectPrinting() {
    // The list is printed in the order NornList shows at the moment.
    printing_ = new PrintServices(
        services_.Printers, services_.Dialogs,
        {Data, [this] { return NornList->names().names(); }, [this] { return IsGerman; }}, this);
    connect(Liste1, &QAction::triggered, this, &TNornForm::Liste1Click);
    connect(Familien1, &QAction::triggered, this, &TNornForm::Familien1Click);
    connect(Beides1, &QAction::triggered, this, &TNornForm::Beides1Click);
}

void TNornForm::Liste1Click() {
    printing_->commands().Liste1Click();
}

void TNornForm::Familien1Click() {
    printing_->commands().Familien1Click();
}

void TNornForm::Beides1Click() {
    printing_->commands().Beides1Click();
}

} // namespace sippora
