#pragma once

#include "core/printing/PageSink.h"
#include "core/printing/PrintLayout.h"

#include <functional>

class QPrinter;

namespace sippora {

// Paints a printout that the core laid out onto a printer, as one job.
//
// Units are the layout's 0.1 mm, measured from the top left corner of the
// printable area with y growing downward, at the printer's resolution. Every
// page is set up alike: "Courier New" (or the metric-compatible face the
// system puts in its place) with a character cell 40 units high, the text on
// a white background, each line left and top aligned at its (x, y) in its own
// bold or underline. A text is never wrapped: what runs past the right edge
// is cut off by the page, and a line that starts below the printable area is
// not drawn at all.
class PrintoutPainter {
public:
    enum class Outcome {
        Printed,
        // The printer did not take the job (it could not be started, a page
        // could not be added or the job not finished); what was begun is
        // aborted.
        Refused,
        // The job was cancelled while it printed; what was begun is aborted.
        Cancelled,
    };

    // Asked after each page whether to go on; false cancels the job.
    using GoOn = std::function<bool(std::size_t pagesPrinted, const PrintProgress& progress)>;

    // Paints the pages as the stream lays them out, each one as it comes, so
    // that only one page of the job is held at a time.
    static Outcome paint(QPrinter& printer, const PageStream& pages, const GoOn& goOn);

    static Outcome paint(QPrinter& printer, const PrintLayout& layout);
};

} // namespace sippora
