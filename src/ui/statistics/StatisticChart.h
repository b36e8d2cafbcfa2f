#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace sippora {

// One bar of the statistics chart: the text under it and its height.
struct ChartBar {
    QString Label;
    double Value = 0.0;

    bool operator==(const ChartBar&) const = default;
};

// What the statistics chart shows: one series of bars in one colour, named
// in the legend. The chart has no title of its own (the selector above it
// names the statistic).
struct StatisticChart {
    std::vector<ChartBar> Bars;
    QString Legend;
    QColor Colour;

    bool operator==(const StatisticChart&) const = default;
};

} // namespace sippora
