#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sippora {

// A printout as data: what the printer draws, decided entirely by the core,
// so the window only paints it (font from PrintPageSetup.h, white brush,
// text left and top aligned at (x, y)) and starts a new page between pages.

// One text drawn at (x, y) in 0.1 mm units (PrintPageSetup.h), y being the
// top of the text. text is Windows-1252; the font style is regular unless
// bold or underline is set. Text beyond the printable area is left for the
// printer to clip.
struct PrintedLine {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::string Text;
    bool Bold = false;
    bool Underline = false;

    bool operator==(const PrintedLine&) const = default;
};

// The texts of one sheet, in the order they are drawn.
struct PrintedPage {
    std::vector<PrintedLine> Lines;

    bool operator==(const PrintedPage&) const = default;
};

// One print job: its pages in order; never empty. No page is empty except
// the only page of a job with nothing to print.
using PrintLayout = std::vector<PrintedPage>;

} // namespace sippora
