/*
 * Hands the chart host a new Qt Charts statistics chart under the given parent widget.
 */
#include "ui/statistics/module/QtStatisticsChartModule.h"

#include "ui/statistics/module/QtStatisticsChart.h"

namespace sippora {

StatisticChartView* QtStatisticsChartModule::makeChart(QWidget* parent) {
    return new QtStatisticsChart(parent);
}

} // namespace sippora
