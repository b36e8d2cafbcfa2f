#pragma once

#include <memory>

class QPrinter;

namespace sippora {

// Where the printouts go. The program prints on the system's default
// printer without a dialog; tests hand in a printer that writes a PDF file.
class PrinterAccess {
public:
    virtual ~PrinterAccess() = default;

    // A printer ready for one job, or null when there is none to print on.
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;
};

} // namespace sippora
