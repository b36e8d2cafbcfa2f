#pragma once

#include "ui/printing/PrinterAccess.h"

namespace sippora {

// The system's default printer at its own resolution, with the paper and
// margins its driver sets; null when no printer is installed.
class SystemPrinterAccess final : public PrinterAccess {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override;
};

} // namespace sippora
