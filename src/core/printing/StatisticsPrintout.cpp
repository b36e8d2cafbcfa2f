/*
 * Puts every listing line on one page in column 1, line n at n times the pitch counting from 1, so
 * the first line sits one pitch below the top.
 */
#include "core/printing/StatisticsPrintout.h"

#include "core/printing/PrintPageSetup.h"

namespace sippora {

PrintLayout LayoutStatistics(const StatisticsListing& listing) {
    PrintedPage page;
    page.Lines.reserve(listing.size());
    std::int32_t n = 0;
    for (const std::string& text : listing) {
        ++n;
        page.Lines.push_back(PrintedLine{PrintColumn1, n * PrintLinePitch, text});
    }
    return PrintLayout{std::move(page)};
}

} // namespace sippora
