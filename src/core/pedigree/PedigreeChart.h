#pragma once

#include <cstdint>
#include <vector>

namespace sippora {

// A pedigree chart as plain data: boxes at positions in layout units (y
// downward), and the lines between them. The view scales and draws it.

inline constexpr double PedigreeBoxWidth = 150;
inline constexpr double PedigreeBoxHeight = 64;
inline constexpr double PedigreeColumnGap = 14;
inline constexpr double PedigreeRowGap = 46;

struct PedigreeBox {
    static constexpr std::int32_t Unknown = -1;

    // The record shown (0-based position in NornTable), or Unknown for a
    // parent that no record carries ("?").
    std::int32_t Record = Unknown;
    // 0 for the chart's norn, -k for its ancestors k generations up, +k for
    // its descendants k generations down.
    std::int32_t Row = 0;
    // Top left corner.
    double X = 0;
    double Y = 0;
    // Known parents (children) that the depth limit leaves out.
    bool MoreAncestors = false;
    bool MoreDescendants = false;
    // How many further places of the chart link to this box instead of
    // drawing the norn again (pedigree collapse).
    std::int32_t FurtherPlaces = 0;

    bool operator==(const PedigreeBox&) const = default;
};

struct PedigreeLink {
    // Boxes, by position in PedigreeChart::Boxes.
    std::int32_t Parent = 0;
    std::int32_t Child = 0;
    // The parent is drawn at another place of the chart already: this line
    // joins a further place to it and is drawn marked.
    bool Repeated = false;

    bool operator==(const PedigreeLink&) const = default;
};

struct PedigreeChart {
    // Boxes[0] is the chart's norn, when there is one.
    std::vector<PedigreeBox> Boxes;
    std::vector<PedigreeLink> Links;
    // The rectangle holding every box.
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

} // namespace sippora
