/*
 * Wraps the system's default printer in a high-resolution QPrinter with the job named "Sippora";
 * returns null when the system reports no default printer.
 */
#include "ui/printing/SystemPrinterAccess.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace sippora {

std::unique_ptr<QPrinter> SystemPrinterAccess::defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Sippora"));
    return printer;
}

} // namespace sippora
