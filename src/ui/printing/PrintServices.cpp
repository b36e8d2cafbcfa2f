/*
 * Wires up the main window's printing over the given printer access, or over a system one created
 * here.
 */
#include "ui/printing/PrintServices.h"

#include "ui/printing/SystemPrinterAccess.h"

#include <QWidget>

namespace sippora {
namespace {

// `system` is systemPrinters_, declared before printer_, so it already exists when it is filled
// here.
PrinterAccess& Chosen(PrinterAccess* printers, std::unique_ptr<PrinterAccess>& system) {
    if (printers != nullptr) {
        return *printers;
    }
    system = std::make_unique<SystemPrinterAccess>();
    return *system;
}

} // namespace

PrintServices::PrintServices(PrinterAccess* printers, UserDialogs& dialogs,
                             NornPrintCommands::Source source, QWidget* window)
    : QObject(window), printer_(Chosen(printers, systemPrinters_), dialogs),
      commands_(window, dialogs, printer_, std::move(source)) {}

PrintServices::~PrintServices() = default;

} // namespace sippora
