#pragma once

#include "ui/statistics/StatisticChartModule.h"

#include <optional>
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

// The statistics chart over Qt Charts: one bar series whose bars carry their
// labels on the category axis, a value axis from 0 with ticks on whole
// numbers for counts, the legend showing the series' name. The chart offers
// no tooltips and no interaction. Part of the chart module.
class QtStatisticsChart final : public QChartView, public StatisticChartView {
    Q_OBJECT

public:
    explicit QtStatisticsChart(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void draw(const StatisticChart& chart) override;

private:
    QBarSeries* series_ = nullptr;
    QBarSet* bars_ = nullptr;
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;

    // The bars' labels on the category axis.
    void showLabels(const QStringList& labels);
    // The value axis from 0 to a tick at or above the highest value.
    void scaleValues(const QList<qreal>& values);
    // Stands the point labels upright under their bars when there are too
    // many for the axis to show them side by side (it would cut each to "…").
    void placeUprightLabels();

    QStringList shownLabels_;
    // The chart last drawn.
    std::optional<StatisticChart> drawn_;
    QColor axisLabelColour_;
    std::vector<QGraphicsSimpleTextItem*> uprightLabels_;
};

} // namespace sippora
