#pragma once

#include "ui/statistics/StatisticChart.h"

#include <QtPlugin>

class QWidget;

namespace sippora {

// The chart of the statistics page as the page sees it: a widget that shows
// a StatisticChart. Made by the chart module (Qt Charts, module/), which the
// page loads when it first draws, so that Qt Charts and Qt OpenGL are not
// loaded at start.
class StatisticChartView {
public:
    virtual ~StatisticChartView() = default;

    // The chart's widget, which is this object itself.
    virtual QWidget* widget() = 0;
    // Shows `chart` in place of whatever was shown before.
    virtual void draw(const StatisticChart& chart) = 0;
};

// The chart module's root object.
class StatisticChartModule {
public:
    virtual ~StatisticChartModule() = default;

    // A new chart, the child of `parent`, which owns it.
    virtual StatisticChartView* makeChart(QWidget* parent) = 0;
};

} // namespace sippora

#define SipporaStatisticChartModule_iid "io.github.sippora.StatisticChartModule/1"
Q_DECLARE_INTERFACE(sippora::StatisticChartModule, SipporaStatisticChartModule_iid)
