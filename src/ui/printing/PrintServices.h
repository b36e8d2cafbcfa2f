#pragma once

#include "ui/printing/LayoutPrinter.h"
#include "ui/printing/NornPrintCommands.h"
#include "ui/printing/PrinterAccess.h"

#include <memory>
#include <QObject>

class QWidget;

namespace sippora {

// The main window's printing, kept together and owned by the window as a
// child: the printer the printouts go to, the job runner and the three
// print commands of the norn list and families.
class PrintServices final : public QObject {
public:
    // `printers` null: the system's default printer.
    PrintServices(PrinterAccess* printers, UserDialogs& dialogs, NornPrintCommands::Source source,
                  QWidget* window);
    ~PrintServices() override;

    LayoutPrinter& printer() { return printer_; }
    NornPrintCommands& commands() { return commands_; }

private:
    std::unique_ptr<PrinterAccess> systemPrinters_;
    LayoutPrinter printer_;
    NornPrintCommands commands_;
};

} // namespace sippora
