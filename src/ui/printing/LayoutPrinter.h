#pragma once

#include "core/printing/PrintLayout.h"

#include <functional>

class QWidget;

namespace sippora {

class PrinterAccess;
class UserDialogs;

// Prints the program's printouts: one job on the default printer, with no
// printer dialog, under the hourglass. A missing printer or a job the
// printer refuses is reported to the user in the interface language; the
// job is then aborted, so nothing half-printed is left.
class LayoutPrinter {
public:
    LayoutPrinter(PrinterAccess& printers, UserDialogs& dialogs)
        : printers_(printers), dialogs_(dialogs) {}

    // Lays the printout out (only once a printer is there to take it) and
    // prints it. True when the job went to the printer.
    bool print(QWidget* parent, bool isGerman, const std::function<PrintLayout()>& layOut);

private:
    PrinterAccess& printers_;
    UserDialogs& dialogs_;
};

} // namespace sippora
