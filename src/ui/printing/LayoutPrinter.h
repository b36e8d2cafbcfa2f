#pragma once

#include "core/printing/PageSink.h"
#include "core/printing/PrintLayout.h"

#include <functional>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QPrinter;
class QWidget;

namespace sippora {

class PrinterAccess;
class UserDialogs;

// Prints the program's printouts: one job on the default printer, with no
// printer dialog, under the hourglass. A missing printer or a job the
// printer refuses is reported to the user in the interface language; the
// job is then aborted, so nothing half-printed is left. A long job shows its
// progress and may be cancelled, which aborts it the same way.
class LayoutPrinter {
public:
    LayoutPrinter(PrinterAccess& printers, UserDialogs& dialogs)
        : printers_(printers), dialogs_(dialogs) {}

    // Lays the printout out (only once a printer is there to take it) and
    // prints it. True when the job went to the printer.
    bool print(QWidget* parent, bool isGerman, const std::function<PrintLayout()>& layOut);

    // Prints a picture of `size` (any unit) on one page, turned to the
    // picture's orientation and fitted to the printable area keeping its
    // proportions: `paint` draws it into the target rectangle it is given.
    bool printPicture(QWidget* parent, bool isGerman, const QSizeF& size,
                      const std::function<void(QPainter&, const QRectF& target)>& paint);

    // Prints a job laid out page by page as it prints (only once a printer is
    // there to take it). True when the whole job went to the printer.
    bool printPages(QWidget* parent, bool isGerman, const PageStream& pages);

private:
    void reportRefused(QWidget* parent, bool isGerman, const QPrinter& printer);

    PrinterAccess& printers_;
    UserDialogs& dialogs_;
};

} // namespace sippora
