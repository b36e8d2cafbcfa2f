#pragma once

#include <cstdint>
#include <QString>

namespace sippora {

// The chart of the statistics page as the page drives it: a series of points
// is opened, filled with values and labels, named and closed, then coloured
// and shown. The page makes exactly these calls in a fixed order, so a
// recording stand-in can check a drawing call for call.
class StatisticsChart {
public:
    virtual ~StatisticsChart() = default;

    // Starts new data of `dataKind` (1: values) for `seriesCount` series of
    // `pointCount` points each. Whatever the chart held before is gone from
    // here on: points, labels and legends start empty, values at 0.
    virtual void beginData(int dataKind, int seriesCount, int pointCount) = 0;
    // The value of point `point` (from 0) of the series chosen by
    // setThisSerie. A point outside the opened range is ignored.
    virtual void setValue(int point, double value) = 0;
    // The text shown under point `point` (from 0).
    virtual void setLabel(int point, const QString& label) = 0;
    // The name shown in the legend for series `series` (from 0).
    virtual void setLegend(int series, const QString& legend) = 0;
    // Closes the data opened by beginData; the chart then shows it.
    virtual void endData(int dataKind) = 0;
    // The series the following values and the colour go to.
    virtual void setThisSerie(int series) = 0;
    // The colour of the chosen series as a Windows colour reference: red in
    // the lowest byte, then green, then blue; the highest byte 0.
    virtual void setThisColor(std::uint32_t colorRef) = 0;
    // Shows or hides the chart.
    virtual void setChartVisible(bool visible) = 0;
};

// A Windows colour reference from its three components.
constexpr std::uint32_t RgbColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
}

} // namespace sippora
