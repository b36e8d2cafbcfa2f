#include "ui/printing/LayoutPrinter.h"

#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/printing/PrinterAccess.h"
#include "ui/printing/PrintoutPainter.h"

#include <QFileInfo>
#include <QPrinter>

namespace sippora {

bool LayoutPrinter::print(QWidget* parent, bool isGerman,
                          const std::function<PrintLayout()>& layOut) {
    const std::unique_ptr<QPrinter> printer = printers_.defaultPrinter();
    if (!printer) {
        dialogs_.ShowError(parent, Pick(Texts::NoPrinter, isGerman));
        return false;
    }
    PrintoutPainter::Outcome outcome;
    {
        const WaitCursor busy;
        outcome = PrintoutPainter::paint(*printer, layOut());
    }
    if (outcome == PrintoutPainter::Outcome::Refused) {
        const QString name = printer->outputFileName().isEmpty()
                                 ? printer->printerName()
                                 : QFileInfo(printer->outputFileName()).fileName();
        dialogs_.ShowError(parent, Pick(Texts::PrintRefused, isGerman).arg(name));
        return false;
    }
    return true;
}

} // namespace sippora
