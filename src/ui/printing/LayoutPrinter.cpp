/*
 * Runs print jobs on the printer that PrinterAccess supplies. A complete layout is turned into a
 * page stream. Paged jobs are painted by PrintoutPainter under a wait cursor and a cancellable
 * progress dialog. A single picture is scaled into the printable area instead. When painting
 * cannot begin or end, the printer's name is reported.
 */
#include "ui/printing/LayoutPrinter.h"

#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/printing/PrinterAccess.h"
#include "ui/printing/PrintoutPainter.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace sippora {

bool LayoutPrinter::print(QWidget* parent, bool isGerman,
                          const std::function<PrintLayout()>& layOut) {
    // The layout is built inside the stream, so it runs only after printPages has found a printer.
    return printPages(parent, isGerman,
                      [&layOut](const PageSink& sink) { return StreamOf(layOut())(sink); });
}

bool LayoutPrinter::printPages(QWidget* parent, bool isGerman, const PageStream& pages) {
    const std::unique_ptr<QPrinter> printer = printers_.defaultPrinter();
    if (!printer) {
        dialogs_.ShowError(parent, Pick(Texts::NoPrinter, isGerman));
        return false;
    }
    PrintoutPainter::Outcome outcome;
    {
        const WaitCursor busy;
        const std::unique_ptr<WorkProgress> progress =
            dialogs_.StartProgress(parent, Pick(Texts::CancelPrinting, isGerman));
        const QString label = Pick(Texts::PrintingPage, isGerman);
        outcome = PrintoutPainter::paint(
            *printer, pages, [&](std::size_t pagesPrinted, const PrintProgress& done) {
                // The page number shown is one past the pages already printed, for example 2 while
                // the second page is painted.
                return progress->advance(done.ItemsDone, done.ItemsTotal,
                                         label.arg(pagesPrinted + 1));
            });
    }
    if (outcome == PrintoutPainter::Outcome::Refused) {
        reportRefused(parent, isGerman, *printer);
        return false;
    }
    // Any outcome other than Printed or Refused returns false without a message.
    return outcome == PrintoutPainter::Outcome::Printed;
}

bool LayoutPrinter::printPicture(QWidget* parent, bool isGerman, const QSizeF& size,
                                 const std::function<void(QPainter&, const QRectF&)>& paint) {
    const std::unique_ptr<QPrinter> printer = printers_.defaultPrinter();
    if (!printer) {
        dialogs_.ShowError(parent, Pick(Texts::NoPrinter, isGerman));
        return false;
    }
    const WaitCursor busy;
    printer->setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        reportRefused(parent, isGerman, *printer);
        return false;
    }
    // Qt puts the origin at the printable area's top left corner.
    const QSizeF page = printer->pageLayout().paintRectPixels(printer->resolution()).size();
    const QSizeF fitted = size.scaled(page, Qt::KeepAspectRatio);
    // Centred across the page, top aligned: a 3000x2000 printable area and a 2x2 picture give a
    // 2000x2000 target at x 500.
    const QRectF target(QPointF((page.width() - fitted.width()) / 2, 0), fitted);
    paint(painter, target);
    if (!painter.end()) {
        reportRefused(parent, isGerman, *printer);
        return false;
    }
    return true;
}

void LayoutPrinter::reportRefused(QWidget* parent, bool isGerman, const QPrinter& printer) {
    // A print-to-file job is named by its file name without the directory.
    const QString name = printer.outputFileName().isEmpty()
                             ? printer.printerName()
                             : QFileInfo(printer.outputFileName()).fileName();
    dialogs_.ShowError(parent, Pick(Texts::PrintRefused, isGerman).arg(name));
}

} // namespace sippora
