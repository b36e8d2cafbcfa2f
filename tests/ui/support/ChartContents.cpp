/*
 * Reads a statistics chart back from a Qt chart view for comparison in tests: ChartOf and AxisOf
 * dig out the QChart and its single axis per orientation, ChartContents turns the one bar series
 * into labels, heights, legend and colour, and toString prints that value for QCOMPARE.
 * ModuleChart loads the chart module on its own and keeps the widget it made. Every unexpected
 * chart shape ends the run with qFatal.
 */
#include "ui/support/ChartContents.h"

#include "platform/modules/ProgramModules.h"

#include <algorithm>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QTest>
#include <QValueAxis>

namespace sippora {

// Prints for example "[1.gen=2, 2.gen=2] legend "Norns" colour #00ff00"; QColor::name gives the
// #rrggbb form.
char* toString(const StatisticChart& chart) {
    QStringList bars;
    for (const ChartBar& bar : chart.Bars) {
        bars << QStringLiteral("%1=%2").arg(bar.Label).arg(bar.Value);
    }
    return QTest::toString(
        QStringLiteral("[%1] legend \"%2\" colour %3")
            .arg(bars.join(QStringLiteral(", ")), chart.Legend, chart.Colour.name()));
}

namespace norntables {
namespace {

QChart& ChartOf(const QWidget* chart) {
    const auto* view = qobject_cast<const QChartView*>(chart);
    if (view == nullptr || view->chart() == nullptr) {
        qFatal("the statistics chart is no Qt chart view");
    }
    return *view->chart();
}

template <typename Axis> Axis* AxisOf(const QWidget* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = ChartOf(chart).axes(orientation);
    Axis* axis = axes.size() == 1 ? qobject_cast<Axis*>(axes.front()) : nullptr;
    if (axis == nullptr) {
        qFatal("the statistics chart has not the one axis expected");
    }
    return axis;
}

} // namespace

StatisticChart ChartContents(const QWidget* chart) {
    const QList<QAbstractSeries*> series = ChartOf(chart).series();
    auto* bars = series.size() == 1 ? qobject_cast<QBarSeries*>(series.front()) : nullptr;
    if (bars == nullptr || bars->count() != 1) {
        qFatal("the statistics chart has not one series of one bar set");
    }
    QBarSet* set = bars->barSets().front();
    const QStringList labels = AxisOf<QBarCategoryAxis>(chart, Qt::Horizontal)->categories();
    StatisticChart contents{{}, set->label(), set->color()};
    // Runs to the longer of labels and values so a mismatch shows: 3 labels with 2 values give a
    // third bar ("3.gen", -1), 2 labels with 3 values a third bar ("(no label)", its value).
    for (qsizetype i = 0; i < std::max<qsizetype>(labels.size(), set->count()); ++i) {
        QString label = i < labels.size() ? labels[i] : QStringLiteral("(no label)");
        contents.Bars.push_back(
            {label.remove(QChar(0x200B)), i < set->count() ? set->at(i) : -1.0});
    }
    return contents;
}

// The module is loaded by name; the chart is made without a parent, its widget is owned by
// widget_, and view stays a plain pointer.
ModuleChart::ModuleChart() {
    QString error;
    auto* module =
        LoadProgramModule<StatisticChartModule>(QStringLiteral("sippora_statistics_chart"), error);
    if (module == nullptr) {
        qFatal("the chart module was not loaded: %s", qPrintable(error));
    }
    view = module->makeChart(nullptr);
    widget_.reset(view->widget());
}

const QBarCategoryAxis* CategoryAxisOf(const QWidget* chart) {
    return AxisOf<QBarCategoryAxis>(chart, Qt::Horizontal);
}

const QValueAxis* ValueAxisOf(const QWidget* chart) {
    return AxisOf<QValueAxis>(chart, Qt::Vertical);
}

} // namespace norntables
} // namespace sippora
