#pragma once

// Renders a print layout as one short text per drawn line, so that tests can
// state a whole printout readably: "p1 l2 c3 Bob" is "Bob" on page 1, line 2
// (y = 2 * 43), column 3 (x = 1300); bold text is wrapped in **, underlined
// text in __.

#include "core/printing/PrintLayout.h"

#include <string>
#include <vector>

namespace sippora::testing {

inline std::string describe(std::size_t page, const PrintedLine& line) {
    std::string text = "p" + std::to_string(page) + " ";
    text += line.Y % 43 == 0 ? "l" + std::to_string(line.Y / 43) : "y=" + std::to_string(line.Y);
    text += line.X == 200    ? " c1 "
            : line.X == 750  ? " c2 "
            : line.X == 1300 ? " c3 "
                             : " x=" + std::to_string(line.X) + " ";
    const std::string mark = line.Bold ? "**" : line.Underline ? "__" : "";
    return text + mark + line.Text + mark;
}

inline std::vector<std::string> describe(const PrintLayout& layout) {
    std::vector<std::string> lines;
    for (std::size_t page = 0; page < layout.size(); ++page) {
        for (const PrintedLine& line : layout[page].Lines) {
            lines.push_back(describe(page + 1, line));
        }
    }
    return lines;
}

} // namespace sippora::testing
