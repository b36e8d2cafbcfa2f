#pragma once

#include "ui/statistics/StatisticsChart.h"

#include <QChartView>
#include <QColor>
#include <QStringList>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

class QGraphicsSimpleTextItem;

namespace sippora {

// The statistics chart over Qt Charts: one bar series whose bars carry the
// point labels on the category axis, a value axis from 0 with whole-number
// ticks, the legend showing the series' name. The chart offers no tooltips
// and no interaction.
//
// Points are gathered between beginData and endData and shown at endData;
// the bar set lives across drawings, so a colour set after endData sticks.
// Only one series is drawn: values and legends for other series are ignored.
class QtStatisticsChart final : public QChartView, public StatisticsChart {
    Q_OBJECT

public:
    explicit QtStatisticsChart(QWidget* parent = nullptr);

    void beginData(int dataKind, int seriesCount, int pointCount) override;
    void setValue(int point, double value) override;
    void setLabel(int point, const QString& label) override;
    void setLegend(int series, const QString& legend) override;
    void endData(int dataKind) override;
    void setThisSerie(int series) override;
    void setThisColor(std::uint32_t colorRef) override;
    void setChartVisible(bool visible) override;

    // What the chart shows, for tests and screen readers.
    QBarSet* bars() const { return bars_; }
    QBarCategoryAxis* categoryAxis() const { return categories_; }
    QValueAxis* valueAxis() const { return values_; }

private:
    QBarSeries* series_ = nullptr;
    QBarSet* bars_ = nullptr;
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;

    // Stands the point labels upright under their bars when there are too
    // many for the axis to show them side by side (it would cut each to "…").
    void placeUprightLabels();

    int thisSerie_ = 0;
    QStringList shownLabels_;
    QColor axisLabelColour_;
    std::vector<QGraphicsSimpleTextItem*> uprightLabels_;
    std::vector<double> pendingValues_;
    QStringList pendingLabels_;
    QString pendingLegend_;
};

} // namespace sippora
