#pragma once

#include "ui/statistics/StatisticChartModule.h"

#include <QObject>

namespace sippora {

// The chart module: the statistics chart over Qt Charts (QtStatisticsChart),
// built as a Qt plugin of its own (sippora_statistics_chart) so that Qt Charts
// and Qt OpenGL are loaded only when the statistics page first draws.
class QtStatisticsChartModule final : public QObject, public StatisticChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SipporaStatisticChartModule_iid)
    Q_INTERFACES(sippora::StatisticChartModule)

public:
    StatisticChartView* makeChart(QWidget* parent) override;
};

} // namespace sippora
