#pragma once

// What the statistics chart on screen holds, read back from its QChart: the
// tests compare it with the chart value the page was meant to show.

#include "ui/statistics/StatisticChart.h"
#include "ui/statistics/StatisticChartModule.h"

#include <memory>
#include <QWidget>

class QBarCategoryAxis;
class QValueAxis;

namespace sippora {

// For QCOMPARE's failure messages: the bars, legend and colour in one line.
char* toString(const StatisticChart& chart);

namespace norntables {

// The bars (category texts without the invisible padding that keeps equal
// texts apart, and heights), the legend and the colour of the chart view
// `chart` (the page's `Chart`). Fails the test when it is no chart view.
StatisticChart ChartContents(const QWidget* chart);

const QBarCategoryAxis* CategoryAxisOf(const QWidget* chart);

// A chart made by the chart module as the page makes it, on its own. Fails
// the test when the module cannot be loaded.
class ModuleChart {
public:
    ModuleChart();
    QWidget* widget() const { return widget_.get(); }

    StatisticChartView* view = nullptr;

private:
    std::unique_ptr<QWidget> widget_;
};
const QValueAxis* ValueAxisOf(const QWidget* chart);

} // namespace norntables
} // namespace sippora
