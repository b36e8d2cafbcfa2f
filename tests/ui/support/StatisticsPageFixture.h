#pragma once

// The statistics page on its own, over a table in memory: scripted dialogs,
// the printouts going to PDF files; `shown()` reads what its chart holds. The
// language is German until a test sets isGerman.

#include "core/data/NornData.h"
#include "support/TestDialogs.h"
#include "ui/printing/LayoutPrinter.h"
#include "ui/statistics/StatisticsPage.h"
#include "ui/support/ChartContents.h"
#include "ui/support/PrintTestDoubles.h"
#include "ui/support/SmallNornTables.h"

#include <utility>

namespace sippora::norntables {

struct PageUnderTest {
    explicit PageUnderTest(NornData table) : data(std::move(table)) {}

    NornData data;
    bool isGerman = true;
    testing::TestDialogs dialogs;
    printtest::PdfPrinterAccess printers;
    LayoutPrinter printer{printers, dialogs};
    StatisticsPage page{{data, [this] { return isGerman; }, dialogs, printer}};

    StatisticChart shown() const { return ChartContents(page.Chart); }
};

} // namespace sippora::norntables
