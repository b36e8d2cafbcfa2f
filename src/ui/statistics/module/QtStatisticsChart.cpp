#include "ui/statistics/module/QtStatisticsChart.h"

#include <algorithm>
#include <cmath>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QColor>
#include <QGraphicsSimpleTextItem>
#include <QSet>
#include <QValueAxis>

namespace sippora {
namespace {

// Ticks fall on a step of 1, 2 or 5 times a power of ten, the smallest that
// keeps the axis to about ten intervals; on whole numbers when every value
// is whole (counts), else as fine as the values need (mean percentages).
double TickStep(double highest, bool whole) {
    double step = whole ? 1.0 : std::pow(10.0, std::floor(std::log10(highest)) - 1.0);
    while (highest / step > 10.0) {
        for (const double factor : {2.0, 2.5, 2.0}) {
            step *= factor;
            if (highest / step <= 10.0) {
                break;
            }
        }
    }
    return step;
}

// The decimals a tick label needs to show a step of this size.
int StepDecimals(double step) {
    int decimals = 0;
    while (decimals < 6 && std::abs(step - std::round(step)) > 1e-9 * step) {
        step *= 10.0;
        ++decimals;
    }
    return decimals;
}

} // namespace

// The chart is handed to the view's constructor: a view made without one
// makes its own, and setChart() would only release that one, not delete it.
QtStatisticsChart::QtStatisticsChart(QWidget* parent) : QChartView(new QChart, parent) {
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    setRenderHint(QPainter::Antialiasing);

    series_ = new QBarSeries;
    bars_ = new QBarSet(QString());
    series_->append(bars_);
    chart->addSeries(series_);

    categories_ = new QBarCategoryAxis;
    values_ = new QValueAxis;
    values_->setLabelFormat(QStringLiteral("%d"));
    values_->setTickType(QValueAxis::TicksDynamic);
    values_->setTickAnchor(0.0);
    values_->setMinorTickCount(0);
    chart->addAxis(categories_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    // The chart's theme has coloured the axis labels by now.
    axisLabelColour_ = categories_->labelsColor();
    series_->attachAxis(categories_);
    series_->attachAxis(values_);
    values_->setRange(0.0, 1.0);
    values_->setTickInterval(1.0);
    connect(chart, &QChart::plotAreaChanged, this, [this] { placeUprightLabels(); });
}

void QtStatisticsChart::placeUprightLabels() {
    for (QGraphicsSimpleTextItem* item : uprightLabels_) {
        delete item;
    }
    uprightLabels_.clear();

    // Up to this many labels fit side by side under a chart of this size.
    constexpr qsizetype SideBySideLabels = 6;
    const bool upright = shownLabels_.size() > SideBySideLabels;
    // Upright, the axis still lays out its own (invisible) labels turned by
    // 90 degrees, which keeps the room below the bars free for ours.
    categories_->setLabelsAngle(upright ? -90 : 0);
    categories_->setLabelsColor(upright ? QColor(Qt::transparent) : axisLabelColour_);
    if (!upright) {
        return;
    }
    QFont labelFont = categories_->labelsFont();
    for (qsizetype i = 0; i < shownLabels_.size(); ++i) {
        auto* item = new QGraphicsSimpleTextItem(shownLabels_[i], chart());
        item->setFont(labelFont);
        item->setBrush(axisLabelColour_);
        const QRectF text = item->boundingRect();
        const QPointF foot = chart()->mapToPosition(QPointF(static_cast<qreal>(i), 0.0), series_);
        // Turned by -90 degrees the text runs upwards from its origin, so the
        // origin goes one text width below the axis.
        item->setRotation(-90.0);
        item->setPos(foot.x() - text.height() / 2.0, foot.y() + 4.0 + text.width());
        uprightLabels_.push_back(item);
    }
}

void QtStatisticsChart::showLabels(const QStringList& labels) {
    categories_->setCategories(labels);
    shownLabels_ = labels;
    placeUprightLabels();
}

void QtStatisticsChart::scaleValues(const QList<qreal>& values) {
    const bool whole = std::all_of(values.begin(), values.end(),
                                   [](qreal value) { return value == std::floor(value); });
    const double largest = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    const double highest = whole || largest <= 0.0 ? std::max(1.0, largest) : largest;
    const double step = TickStep(highest, whole);
    // The axis lays its ticks out again on each change: a larger step goes in
    // before the larger range and a smaller one after the smaller range, so
    // the axis never passes through a range with thousands of ticks of the
    // old step (which took half a second on the largest registers).
    const double top = std::ceil(highest / step) * step;
    if (step >= values_->tickInterval()) {
        values_->setTickInterval(step);
        values_->setRange(0.0, top);
    } else {
        values_->setRange(0.0, top);
        values_->setTickInterval(step);
    }
    const int decimals = StepDecimals(step);
    // Fractional tick labels (mean percentages) take the locale's separator.
    chart()->setLocalizeNumbers(decimals > 0);
    values_->setLabelFormat(decimals == 0 ? QStringLiteral("%d")
                                          : QStringLiteral("%.%1f").arg(decimals));
}

void QtStatisticsChart::draw(const StatisticChart& shown) {
    // The same chart again (a language switch that changes none of its
    // texts, the page entered anew) leaves the view as it is: laying out its
    // axes again is most of a drawing's cost.
    if (drawn_ == shown) {
        return;
    }
    drawn_ = shown;
    // A category axis needs distinct texts; two equal labels would merge
    // their bars into one category, so a repeated label gets invisible
    // padding (zero-width spaces) to stay apart.
    QStringList shownLabels;
    QSet<QString> taken;
    QList<qreal> values;
    shownLabels.reserve(static_cast<qsizetype>(shown.Bars.size()));
    taken.reserve(static_cast<qsizetype>(shown.Bars.size()));
    values.reserve(static_cast<qsizetype>(shown.Bars.size()));
    for (const ChartBar& bar : shown.Bars) {
        QString label = bar.Label;
        while (taken.contains(label)) {
            label += QChar(0x200B);
        }
        taken.insert(label);
        shownLabels.append(label);
        values.append(bar.Value);
    }

    bars_->remove(0, bars_->count());
    bars_->append(values);
    bars_->setLabel(shown.Legend);
    // Each change of an axis lays out every category label again, so the
    // value axis changes while the fewer labels stand; the same labels as
    // before (one statistic per generation after another) keep the axis as
    // it is.
    const bool newLabels = shownLabels != shownLabels_;
    const bool fewerLabels = shownLabels.size() < shownLabels_.size();
    if (newLabels && fewerLabels) {
        showLabels(shownLabels);
    }
    scaleValues(values);
    if (newLabels && !fewerLabels) {
        showLabels(shownLabels);
    }
    bars_->setColor(shown.Colour);
}

} // namespace sippora
