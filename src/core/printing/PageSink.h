#pragma once

#include "core/printing/PrintLayout.h"

#include <cstddef>
#include <functional>

namespace sippora {

// How far a print job's layout has come: the entries and records laid out so
// far against all of them, enough for a progress bar whose end is known
// before the number of pages is.
struct PrintProgress {
    std::size_t ItemsDone = 0;
    std::size_t ItemsTotal = 0;
};

// Takes the pages of a print job one at a time, in order, as each is
// finished, so that a job of tens of thousands of pages never has more than
// one of them in memory. Returning false cancels the job: no further page is
// laid out.
using PageSink = std::function<bool(PrintedPage&& page, const PrintProgress& progress)>;

// A print job that hands its pages to a sink; false when the sink cancelled it.
using PageStream = std::function<bool(const PageSink& sink)>;

// The pages a sink would receive, collected into one layout.
PrintLayout CollectPages(const PageStream& stream);

// The pages of a layout that is already made, handed over one by one.
PageStream StreamOf(PrintLayout layout);

} // namespace sippora
