#pragma once

#include "core/printing/PrintLayout.h"
#include "core/statistics/StatisticsListing.h"

namespace sippora {

// The printed statistics: line n of the listing (from 1) at
// (PrintColumn1, n * PrintLinePitch), regular style, all on one page. A
// listing longer than the page is not broken: its last lines fall below the
// printable area and are clipped by the printer.
PrintLayout LayoutStatistics(const StatisticsListing& listing);

} // namespace sippora
