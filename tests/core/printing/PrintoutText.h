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
    text += line.y % 43 == 0 ? "l" + std::to_string(line.y / 43) : "y=" + std::to_string(line.y);
    text += line.x == 200    ? " c1 "
            : line.x == 750  ? " c2 "
            : line.x == 1300 ? " c3 "
                             : " x=" + std::to_string(line.x) + " ";
    const std::string mark = line.bold ? "**" : line.underline ? "__" : "";
    return text + mark + line.text + mark;
}

inline std::vector<std::string> describe(const PrintLayout& layout) {
    std::vector<std::string> lines;
    for (std::size_t page = 0; page < layout.size(); ++page) {
        for (const PrintedLine& line : layout[page].lines) {
            lines.push_back(describe(page + 1, line));
        }
    }
    return lines;
}

} // namespace sippora::testing
