/*
 * Turns the counts of NornStatistics into the chart data for one selector index: bars for each
 * generation from one count vector, or a few category bars built from totals, together with a
 * legend and a colour. GenerationStatistic names its count vector through a member pointer, so the
 * four generation statistics share one code path. Category statistics keep the chart's starting
 * legend and colour.
 */
#include "ui/statistics/StatisticDrawing.h"

#include "ui/common/Texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace sippora {
namespace {

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);

struct GenerationStatistic {
    const std::vector<std::int32_t> NornStatistics::*counts;
    const UiText& legend;
    const QColor& colour;
};

template <typename Value>
std::vector<ChartBar> GenerationBars(const std::vector<Value>& values, std::int32_t MaxGeneration,
                                     double scale = 1.0) {
    std::vector<ChartBar> bars;
    // A negative MaxGeneration reserves nothing, and the loop then adds no bars.
    bars.reserve(static_cast<std::size_t>(std::max(MaxGeneration, 0)));
    for (std::int32_t i = 0; i < MaxGeneration; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Labels count from 1 while the index counts from 0, and missing counts become 0. For
        // example, MaxGeneration 3 with values {5, 2} gives bars 1.gen 5, 2.gen 2 and 3.gen 0.
        bars.push_back({QString::number(i + 1) + QStringLiteral(".gen"),
                        at < values.size() ? scale * static_cast<double>(values[at]) : 0.0});
    }
    return bars;
}

// Pairs values with labels by position. The label list must hold at least as many entries as the
// value list, because the label iterator is advanced once for each value without being checked.
std::vector<ChartBar> CategoryBars(std::initializer_list<std::int32_t> values,
                                   std::initializer_list<UiText> labels, bool isGerman) {
    std::vector<ChartBar> bars;
    auto label = labels.begin();
    for (const std::int32_t value : values) {
        bars.push_back({Pick(*label++, isGerman), static_cast<double>(value)});
    }
    return bars;
}

} // namespace

std::optional<StatisticChart> DrawStatistic(int index, const NornStatistics& statistics,
                                            std::int32_t NornCount, std::int32_t MaxGeneration,
                                            bool isGerman) {
    if (index < 0 || index >= StatisticsKinds) {
        return std::nullopt;
    }
    using namespace Texts;
    const NornStatistics& s = statistics;
    // Statistics 1 to 3 leave legend and colour as set here: the norns legend in green.
    StatisticChart chart{{}, Pick(ChartNorns, isGerman), Green};
    if (index == InbreedingStatistic) {
        // A scale of 100 turns mean coefficients into percent before they become bar heights.
        chart.Bars = GenerationBars(s.MeanInbreedingInGeneration, MaxGeneration, 100.0);
        chart.Legend = Pick(ChartInbreeding, isGerman);
        chart.Colour = Purple;
    } else if (index == 0 || index >= 4) {
        static const std::array<GenerationStatistic, 4> generationStatistics{{
            {&NornStatistics::GenerationTotal, ChartNorns, Green},
            {&NornStatistics::MothersInGeneration, ChartMothers, Red},
            {&NornStatistics::FathersInGeneration, ChartFathers, Blue},
            {&NornStatistics::SinglesInGeneration, ChartSingles, Green},
        }};
        // Index 0 takes entry 0, and indices 4, 5 and 6 take entries 1, 2 and 3. For example,
        // index 5 draws FathersInGeneration in blue with the fathers legend.
        const GenerationStatistic& drawn = generationStatistics[index == 0 ? 0 : index - 3];
        chart.Bars = GenerationBars(s.*drawn.counts, MaxGeneration);
        chart.Legend = Pick(drawn.legend, isGerman);
        chart.Colour = drawn.colour;
    } else if (index == 1) {
        chart.Bars = CategoryBars({s.MotherTotal, s.FatherTotal, s.SingleTotal},
                                  {ChartMothers, ChartFathers, ChartSingles}, isGerman);
    } else if (index == 2) {
        // The first bar counts every norn not counted as partnered; NornCount 20 with
        // PartneredTotal 12 gives 8. The other two bars add mothers and fathers with one partner,
        // then with more than one.
        chart.Bars =
            CategoryBars({NornCount - s.PartneredTotal, s.MothersOnePartner + s.FathersOnePartner,
                          s.MothersMorePartners + s.FathersMorePartners},
                         {ChartNoPartner, ChartOnePartner, ChartMorePartners}, isGerman);
    } else {
        // Only index 3 reaches this branch: four bars that split mothers and fathers by one
        // partner or more.
        chart.Bars =
            CategoryBars({s.MothersOnePartner, s.MothersMorePartners, s.FathersOnePartner,
                          s.FathersMorePartners},
                         {ChartFemaleOne, ChartFemaleMore, ChartMaleOne, ChartMaleMore}, isGerman);
    }
    return chart;
}

} // namespace sippora
