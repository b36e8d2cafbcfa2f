#include "ui/statistics/StatisticDrawing.h"

#include "ui/common/Texts.h"
#include "ui/statistics/StatisticsChart.h"

#include <array>
#include <QString>
#include <vector>

namespace sippora {
namespace {

constexpr int ValuesData = 1;
constexpr std::uint32_t Green = RgbColorRef(0, 255, 0);
constexpr std::uint32_t Red = RgbColorRef(255, 0, 0);
constexpr std::uint32_t Blue = RgbColorRef(0, 0, 255);
constexpr std::uint32_t Purple = RgbColorRef(128, 0, 128);

struct GenerationStatistic {
    const std::vector<std::int32_t> NornStatistics::*counts;
    const UiText& legend;
    std::uint32_t colour;
};

template <typename Value>
void DrawGenerations(StatisticsChart& chart, const std::vector<Value>& values,
                     std::int32_t MaxGeneration, double scale = 1.0) {
    for (std::int32_t i = 0; i < MaxGeneration; ++i) {
        const auto at = static_cast<std::size_t>(i);
        chart.setThisSerie(0);
        chart.setValue(i, at < values.size() ? scale * static_cast<double>(values[at]) : 0.0);
        chart.setLabel(i, QString::number(i + 1) + QStringLiteral(".gen"));
    }
}

void DrawCategories(StatisticsChart& chart, const std::vector<std::int32_t>& values,
                    const std::vector<QString>& labels) {
    chart.setThisSerie(0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        chart.setValue(static_cast<int>(i), values[i]);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        chart.setLabel(static_cast<int>(i), labels[i]);
    }
}

std::vector<QString> Labels(std::initializer_list<UiText> texts, bool isGerman) {
    std::vector<QString> labels;
    for (const UiText& text : texts) {
        labels.push_back(Pick(text, isGerman));
    }
    return labels;
}

} // namespace

void DrawStatistic(StatisticsChart& chart, int index, const NornStatistics& statistics,
                   std::int32_t NornCount, std::int32_t MaxGeneration, bool isGerman) {
    if (index < 0 || index >= StatisticsKinds) {
        return;
    }
    using namespace Texts;
    const NornStatistics& s = statistics;
    const bool byGeneration = index == 0 || index >= 4;
    const int pointCount = byGeneration ? std::max(MaxGeneration, 0) : (index == 3 ? 4 : 3);
    chart.beginData(ValuesData, 1, pointCount);

    const UiText* legend = &ChartNorns;
    std::uint32_t colour = Green;
    if (index == InbreedingStatistic) {
        DrawGenerations(chart, s.MeanInbreedingInGeneration, MaxGeneration, 100.0);
        legend = &ChartInbreeding;
        colour = Purple;
    } else if (byGeneration) {
        static const std::array<GenerationStatistic, 4> generationStatistics{{
            {&NornStatistics::GenerationTotal, ChartNorns, Green},
            {&NornStatistics::MothersInGeneration, ChartMothers, Red},
            {&NornStatistics::FathersInGeneration, ChartFathers, Blue},
            {&NornStatistics::SinglesInGeneration, ChartSingles, Green},
        }};
        const GenerationStatistic& drawn = generationStatistics[index == 0 ? 0 : index - 3];
        DrawGenerations(chart, s.*drawn.counts, MaxGeneration);
        legend = &drawn.legend;
        colour = drawn.colour;
    } else if (index == 1) {
        DrawCategories(chart, {s.MotherTotal, s.FatherTotal, s.SingleTotal},
                       Labels({ChartMothers, ChartFathers, ChartSingles}, isGerman));
    } else if (index == 2) {
        DrawCategories(chart,
                       {NornCount - s.PartneredTotal, s.MothersOnePartner + s.FathersOnePartner,
                        s.MothersMorePartners + s.FathersMorePartners},
                       Labels({ChartNoPartner, ChartOnePartner, ChartMorePartners}, isGerman));
    } else {
        DrawCategories(
            chart,
            {s.MothersOnePartner, s.MothersMorePartners, s.FathersOnePartner,
             s.FathersMorePartners},
            Labels({ChartFemaleOne, ChartFemaleMore, ChartMaleOne, ChartMaleMore}, isGerman));
    }

    chart.setLegend(0, Pick(*legend, isGerman));
    chart.endData(ValuesData);
    chart.setThisColor(colour);
    chart.setChartVisible(true);
}

} // namespace sippora
